#pragma once

#include <concepts>
#include <memory>

#include "corvane/SimpleCallback.h"
#include "corvane/tween/Ease.h"
#include "engine/core/SceneObject.h"

namespace Corvane {

/// When in the frame a tween moves on. Only `Update` honours a delay.
enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

/// One running change. The factories (`TransformTweenCases::DOMove` and so on) start one and return it
/// for chained settings; to keep it beyond the call, store it in a `TweenHandle`.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    int ActiveID = -1;  ///< Its slot in its list; -1 while it is in none.
    bool IsActive = false;

    TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;
    virtual ~TweenCase() = default;

    /// Joins the list of its update method. The case must be owned by a `shared_ptr`.
    virtual TweenCase& StartTween();
    /// False once its target is gone; it is then killed, without completing.
    virtual bool Validate() const = 0;
    /// Applies the value for the current `State`.
    virtual void Invoke(float deltaTime) = 0;
    /// Applies the final value.
    virtual void DefaultComplete() = 0;

    // Times are seconds.
    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float Duration() const { return duration; }
    /// Progress from 0. On the last pass it may be more than 1.
    float State() const { return state; }
    Corvane::UpdateMethod UpdateMethod() const { return updateMethod; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    Engine::ObjectRef ParentObject() const { return parentObject; }

    TweenCase& SetDelay(float seconds);
    TweenCase& SetDuration(float seconds);
    /// Counts only before `StartTween`.
    TweenCase& SetUpdateMethod(Corvane::UpdateMethod method);
    /// An unscaled case runs in real time, also while the game is paused.
    TweenCase& SetUnscaledMode(bool unscaled);
    TweenCase& SetEasing(Ease::Type type);
    TweenCase& SetCurveEasing(Engine::Curve curve);
    /// Keeps a copy of the function.
    template <std::derived_from<Ease::IEasingFunction> Function>
    TweenCase& SetCustomEasing(Function function) {
        m_ownEasing = std::make_unique<Function>(std::move(function));
        easeFunction = m_ownEasing.get();
        return *this;
    }
    /// Adds to what runs when the case completes. A killed case runs nothing.
    TweenCase& OnComplete(SimpleCallback callback);

    /// Stops it where it is, for good.
    TweenCase& Kill();
    /// Makes it end on the next pass, with its final value and its callbacks.
    TweenCase& Complete();
    TweenCase& Pause();
    TweenCase& Resume();
    TweenCase& Reset();

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }
    void UpdateDelay(float deltaTime) { currentDelay += deltaTime; }
    void UpdateState(float deltaTime);
    void InvokeCompleteEvent() const { tweenCompleted(); }

protected:
    Engine::ObjectRef parentObject;

private:
    friend class TweenList;

    float currentDelay = 0;
    float delay = 0;
    float state = 0;
    Corvane::UpdateMethod updateMethod = Corvane::UpdateMethod::Update;
    float duration = 0;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    const Ease::IEasingFunction* easeFunction = &Ease::GetFunction(Ease::Type::Linear);
    std::unique_ptr<const Ease::IEasingFunction> m_ownEasing;
    SimpleEvent tweenCompleted;
};

/// Keeps a case, or none. A case that has ended can still be read and called, to no effect.
class TweenHandle {
public:
    // NOLINTBEGIN(google-explicit-constructor): `m_fade = DOFade(...).SetEasing(...)`.
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    TweenHandle(TweenCase& tweenCase) : m_case(tweenCase.shared_from_this()) {}
    // NOLINTEND(google-explicit-constructor)

    explicit operator bool() const { return m_case != nullptr; }
    /// Throws for none, as a `Ref` does.
    TweenCase* operator->() const;
    TweenCase& operator*() const { return *operator->(); }
    bool operator==(const TweenHandle&) const = default;

private:
    std::shared_ptr<TweenCase> m_case;
};

/// These take none and ended cases in their stride.
namespace TweenExtensions {

/// Says whether there was a running case to kill.
bool KillActive(const TweenHandle& tweenCase);
void KillActive(const std::vector<TweenHandle>& tweenCases);
/// Says whether there was a case that had not completed.
bool CompleteActive(const TweenHandle& tweenCase);
void CompleteActive(const std::vector<TweenHandle>& tweenCases);

}  // namespace TweenExtensions

/// What every factory takes: how long a case runs, from when, and by which clock.
struct TweenTiming {
    float time = 0;
    float delay = 0;
    bool unscaledTime = false;
    UpdateMethod updateMethod = UpdateMethod::Update;
};

/// Makes a case of class `Case` and starts it.
template <class Case, class... Args>
TweenCase& StartTweenCase(const TweenTiming& timing, Args&&... args) {
    return std::make_shared<Case>(std::forward<Args>(args)...)
        ->SetDelay(timing.delay)
        .SetDuration(timing.time)
        .SetUnscaledMode(timing.unscaledTime)
        .SetUpdateMethod(timing.updateMethod)
        .StartTween();
}

}  // namespace Corvane
