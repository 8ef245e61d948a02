#pragma once

// Timed routines. g++ 12 miscompiles some coroutine code, so inside a `co_await` expression use no
// lambda that captures an owner (a string, a vector) by value, no aggregate temporary, no `?:` and no
// `&&`, and never `co_await` in the condition of an `if` or `while`. Take parameters by value.

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

class RoutineTask;

/// A coroutine that a component starts with `StartRoutine`, or that another routine awaits. It runs at
/// once up to its first wait. No wait ends in the frame that began it, except `EndOfFrame`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;  ///< The routine that awaits this one.
        std::uint64_t awaitedInFrame = 0;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : m_frame(other.Release()) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    static bool await_ready() { return false; }
    void await_suspend(Frame caller);
    static void await_resume() {}

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : m_frame(frame) {}
    Frame Release() { return std::exchange(m_frame, {}); }

    Frame m_frame;
};

/// Names a started routine, and tests true until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : m_task(task) {}

    explicit operator bool() const { return bool(m_task); }
    /// Does nothing to a routine that is over. One that is running goes on to its next wait and ends there.
    void Stop() const;

private:
    Ref<RoutineTask> m_task;
};

/// What a routine can wait for.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

    static bool await_ready() { return false; }
    void await_suspend(Routine::Frame frame) const;
    static void await_resume() {}

protected:
    using Test = bool (*)(const Wait&);

    explicit Wait(Kind kind, float seconds = 0, Test test = nullptr) : m_kind(kind), m_seconds(seconds), m_test(test) {}

private:
    friend class RoutineTask;

    Kind m_kind;
    float m_seconds;
    Test m_test;
};

/// Scaled time, which stands still while the game is paused.
struct Seconds : Wait {
    explicit Seconds(float seconds) : Wait(Kind::ScaledTime, seconds) {}
};

struct RealSeconds : Wait {
    explicit RealSeconds(float seconds) : Wait(Kind::RealTime, seconds) {}
};

struct NextFrame : Wait {
    NextFrame() : Wait(Kind::NextFrame) {}
};

/// After this frame is drawn; after the next one if that moment has come already.
struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

/// Tests the condition once a frame, from the next frame on, also while the game is paused.
template <class Condition>
class Until : public Wait {
    static_assert(std::is_trivially_copyable_v<Condition>, "Capture by reference: g++ 12 may copy this bitwise");

public:
    explicit Until(Condition condition) : Wait(Kind::Condition, 0, &Holds), m_condition(condition) {}

private:
    static bool Holds(const Wait& wait) { return static_cast<const Until&>(wait).m_condition(); }

    Condition m_condition;
};

}  // namespace Engine
