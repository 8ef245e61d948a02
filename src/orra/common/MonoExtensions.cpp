/*
 * Runs callbacks later by wrapping each in a routine on the owner. Two coroutines serve the four
 * public functions, which differ only in the flag they pass.
 */
#include "orra/common/MonoExtensions.h"

using namespace Engine;

namespace MonoExtensions {
namespace {

// The action is taken by value so that it lives in the coroutine while that sleeps, after the
// caller's own has gone.
Routine CallAfter(float time, bool noTimeScale, Callback<> action) {
    if (noTimeScale) {
        co_await RealSeconds(time);
    } else {
        co_await Seconds(time);
    }
    action();
}

// `WaitWhile` passes false and `WaitUntil` true, so one test serves both.
Routine CallOnceConditionIs(bool wanted, std::function<bool()> condition, Callback<> action) {
    co_await Until([&] { return condition() == wanted; });
    action();
}

}  // namespace

RoutineHandle Delay(Component& owner, float time, Callback<> action) {
    return owner.StartRoutine(CallAfter(time, false, std::move(action)));
}

RoutineHandle DelayNoTimeScale(Component& owner, float time, Callback<> action) {
    return owner.StartRoutine(CallAfter(time, true, std::move(action)));
}

RoutineHandle WaitWhile(Component& owner, std::function<bool()> condition, Callback<> action) {
    return owner.StartRoutine(CallOnceConditionIs(false, std::move(condition), std::move(action)));
}

RoutineHandle WaitUntil(Component& owner, std::function<bool()> condition, Callback<> action) {
    return owner.StartRoutine(CallOnceConditionIs(true, std::move(condition), std::move(action)));
}

}  // namespace MonoExtensions
