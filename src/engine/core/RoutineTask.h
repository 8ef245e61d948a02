#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;

/// One started routine, with the routines that it awaits, and what the innermost of them waits for.
class RoutineTask : public Handled {
public:
    RoutineTask(Component& owner, Routine routine);
    ~RoutineTask() override;

    /// Runs up to the next wait, or to the end.
    void Resume();
    void Stop();
    bool IsOver() const { return !Id().IsLive(); }
    /// Whether the wait has ended, in the pass that is for end-of-frame waits or in the one for all others.
    bool IsDue(bool atEndOfFrame);

    void Await(const Wait& wait);
    void Await(Routine& callee);

private:
    void ResumeFrames();
    void PopFrame();
    void DestroyFrames();

    Component& m_owner;
    Routine::Frame m_innermost;
    bool m_running = false;
    Wait::Kind m_waitKind = Wait::Kind::NextFrame;
    std::uint64_t m_waitBeganInFrame = 0;
    double m_deadline = 0;
    const Wait* m_condition = nullptr;  ///< Lives in the suspended frame.
};

/// Resumes the routines whose waits have ended, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeTimed() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }
    /// The frame whose end-of-frame pass has begun.
    std::uint64_t LastEndedFrame() const { return m_lastEndedFrame; }

private:
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    std::uint64_t m_lastEndedFrame = 0;
};

}  // namespace Engine
