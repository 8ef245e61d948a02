/*
 * Cases that just wait or that act through a callback. Where there is a callback, `Validate` tests
 * it, and the list asks that before each `Invoke`.
 */
#pragma once

#include "corvane/tween/TweenCase.h"

/// The cases behind `Tween`'s own operations, which have no object to change.
namespace Corvane::SystemTweenCases {

/// Only lets time pass.
class Default : public TweenCase {
public:
    bool Validate() const override { return true; }
    void Invoke(float /*deltaTime*/) override {}
    void DefaultComplete() override {}
};

template <class T>
class Value final : public TweenCase {
public:
    Value(T from, T to, Engine::Callback<T> report) : m_from(from), m_to(to), m_report(std::move(report)) {}

    bool Validate() const override { return bool(m_report); }
    void Invoke(float /*deltaTime*/) override { m_report(Engine::Lerp(m_from, m_to, Interpolate(State()))); }
    // The last `Invoke` may have run with a state above 1, so the exact end value is reported once
    // more.
    void DefaultComplete() override { m_report(m_to); }

private:
    T m_from;
    T m_to;
    Engine::Callback<T> m_report;
};

class Condition final : public Default {
public:
    explicit Condition(Engine::Callback<TweenCase&> test) : m_test(std::move(test)) {}

    bool Validate() const override { return bool(m_test); }
    // If the test completes the case, the same pass notices it and runs the completion callbacks.
    void Invoke(float /*deltaTime*/) override { m_test(*this); }

private:
    Engine::Callback<TweenCase&> m_test;
};

}  // namespace Corvane::SystemTweenCases
