/*
 * Implements the settings and controls of a case and its progress in time. `Complete`, `Pause` and
 * `Resume` just set flags that the list reads in a pass, and applying values and running callbacks
 * is left to that pass. `Kill` also queues the case's slot for removal.
 */
#include "corvane/tween/TweenCase.h"

#include <stdexcept>

#include "corvane/tween/Tween.h"
#include "corvane/tween/TweenList.h"

namespace Corvane {

TweenCase& TweenCase::StartTween() {
    Tween::AddTween(*this, updateMethod);
    return *this;
}

TweenCase& TweenCase::SetDelay(float seconds) {
    delay = seconds;
    currentDelay = 0;
    return *this;
}

TweenCase& TweenCase::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

TweenCase& TweenCase::SetUpdateMethod(Corvane::UpdateMethod method) {
    // Once the case is in a list, the method tells `Kill` which list holds its slot, so it must
    // not change.
    if (ActiveID == -1) updateMethod = method;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return *this;
}

TweenCase& TweenCase::SetEasing(Ease::Type type) {
    easeFunction = &Ease::GetFunction(type);
    return *this;
}

TweenCase& TweenCase::SetCurveEasing(Engine::Curve curve) {
    return SetCustomEasing(AnimationCurveEasingFunction(std::move(curve)));
}

TweenCase& TweenCase::OnComplete(SimpleCallback callback) {
    if (!isKilling) tweenCompleted.Add(std::move(callback));
    return *this;
}

TweenCase& TweenCase::Kill() {
    // A second kill must not queue the slot again: `RemoveKilled` would find it null.
    if (std::exchange(isKilling, true)) return *this;
    IsActive = false;
    if (ActiveID != -1) TweenList::Of(updateMethod).QueueKill(*this);
    return *this;
}

TweenCase& TweenCase::Complete() {
    // The list skips paused cases, so a paused one would not reach its end.
    isPaused = false;
    state = 1;
    isCompleted = true;
    return *this;
}

TweenCase& TweenCase::Pause() {
    isPaused = true;
    return *this;
}

TweenCase& TweenCase::Resume() {
    isPaused = false;
    return *this;
}

TweenCase& TweenCase::Reset() {
    state = 0;
    return *this;
}

void TweenCase::UpdateState(float deltaTime) {
    // A step of 0.5 s in a duration of 2 s adds 0.25. A step no shorter than the duration adds the
    // whole 1, which also avoids dividing by a duration of 0.
    state += deltaTime < duration ? deltaTime / duration : 1;
    if (state >= 1) isCompleted = true;
}

TweenCase* TweenHandle::operator->() const {
    if (!m_case) throw std::logic_error("Used a tween handle that is not set");
    return m_case.get();
}

namespace TweenExtensions {

bool KillActive(const TweenHandle& tweenCase) {
    if (!tweenCase || !tweenCase->IsActive) return false;
    tweenCase->Kill();
    return true;
}

void KillActive(const std::vector<TweenHandle>& tweenCases) {
    for (const TweenHandle& tweenCase : tweenCases) KillActive(tweenCase);
}

bool CompleteActive(const TweenHandle& tweenCase) {
    if (!tweenCase || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void CompleteActive(const std::vector<TweenHandle>& tweenCases) {
    for (const TweenHandle& tweenCase : tweenCases) {
        // Killed cases are skipped, so this does not turn their `IsCompleted` to true.
        if (tweenCase && tweenCase->IsActive) CompleteActive(tweenCase);
    }
}

}  // namespace TweenExtensions
}  // namespace Corvane
