/*
 * Starts cases, and advances their lists from the engine's callbacks. The static functions share
 * state kept per run: the lists, the one `Tween` in charge and the open collection, if there is
 * one. A case enters its list through `AddTween` and moves only when the component in charge makes
 * a pass. `Initialise` has to come before the first case, as it empties the lists.
 */
#include "corvane/tween/Tween.h"

#include <limits>

#include "corvane/tween/SystemTweenCases.h"
#include "corvane/tween/TweenList.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<Tween> instance;
    std::optional<TweenCaseCollection> activeTweenCaseCollection;
};

constexpr std::array AllMethods{UpdateMethod::Update, UpdateMethod::FixedUpdate, UpdateMethod::LateUpdate};

}  // namespace

void Tween::Initialise(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    TweenList::Of(UpdateMethod::Update).Reset(tweensUpdateCount);
    TweenList::Of(UpdateMethod::FixedUpdate).Reset(tweensFixedUpdateCount);
    TweenList::Of(UpdateMethod::LateUpdate).Reset(tweensLateUpdateCount);
    EndTweenCaseCollection();
    // The component keeps the flag, so without one in charge it is dropped.
    if (const auto instance = PerRun<Statics>().instance) instance->systemLogs = systemLogs;
}

void Tween::AddTween(TweenCase& tween, UpdateMethod updateMethod) {
    // A running case would take a second slot, and a killed one cannot be started again.
    if (tween.IsActive || tween.IsKilling()) return;
    TweenList::Of(updateMethod).Add(tween);
    if (auto& collection = PerRun<Statics>().activeTweenCaseCollection) collection->AddTween(tween);
}

TweenHandle Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime, UpdateMethod updateMethod) {
    if (delay <= 0) {
        callback();
        return {};
    }
    // The wait is given as the duration, because only the `Update` list honours delays. A call
    // after 2 s on `FixedUpdate` is thus a case of duration 2 that does nothing until it
    // completes.
    return StartTweenCase<SystemTweenCases::Default>({delay, 0, unscaledTime, updateMethod})
        .OnComplete(std::move(callback));
}

TweenCase& Tween::DoFloat(float startValue, float resultValue, float time, Callback<float> callback, float delay,
                          bool unscaledTime, UpdateMethod updateMethod) {
    return StartTweenCase<SystemTweenCases::Value<float>>({time, delay, unscaledTime, updateMethod}, startValue,
                                                          resultValue, std::move(callback));
}

TweenCase& Tween::DoColor(Colour startValue, Colour resultValue, float time, Callback<Colour> callback, float delay,
                          bool unscaledTime, UpdateMethod updateMethod) {
    return StartTweenCase<SystemTweenCases::Value<Colour>>({time, delay, unscaledTime, updateMethod}, startValue,
                                                           resultValue, std::move(callback));
}

TweenCase& Tween::DoWaitForCondition(Callback<TweenCase&> callback, bool unscaledTime, UpdateMethod updateMethod) {
    // So long that a pass makes next to no progress, which leaves the ending to the callback.
    constexpr float Forever = std::numeric_limits<float>::max();
    return StartTweenCase<SystemTweenCases::Condition>({Forever, 0, unscaledTime, updateMethod}, std::move(callback));
}

TweenCase& Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime, UpdateMethod updateMethod) {
    // A pass raises the count before it visits its cases. Started at count 10 with an offset of 1,
    // this is due at 11, even if pass 10 still visits it. The test is `>=` because a paused case
    // may miss its due pass.
    const auto completeWhenDue = [due = TweenList::Of(updateMethod).FramesCount() + framesOffset](TweenCase& wait) {
        if (TweenList::Of(wait.UpdateMethod()).FramesCount() >= due) wait.Complete();
    };
    return DoWaitForCondition(completeWhenDue, unscaledTime, updateMethod).OnComplete(std::move(callback));
}

// These three reach the cases now in the list; one that starts later is not paused.
void Tween::Pause(UpdateMethod updateMethod) { TweenList::Of(updateMethod).ForEach(&TweenCase::Pause); }
void Tween::Resume(UpdateMethod updateMethod) { TweenList::Of(updateMethod).ForEach(&TweenCase::Resume); }
void Tween::Remove(UpdateMethod updateMethod) { TweenList::Of(updateMethod).ForEach(&TweenCase::Kill); }
void Tween::PauseAll() { std::for_each(AllMethods.begin(), AllMethods.end(), Pause); }
void Tween::ResumeAll() { std::for_each(AllMethods.begin(), AllMethods.end(), Resume); }
void Tween::RemoveAll() { std::for_each(AllMethods.begin(), AllMethods.end(), Remove); }

void Tween::DestroyObject() {
    if (const auto instance = PerRun<Statics>().instance) instance->StopAllRoutines();
    for (const UpdateMethod method : AllMethods) TweenList::Of(method).Clear();
}

RoutineHandle Tween::InvokeCoroutine(Routine routine) {
    if (const auto instance = PerRun<Statics>().instance) return instance->StartRoutine(std::move(routine));
    Log::Error("[Tween]: The scene has no Tween to run a routine on!");
    return {};
}

// The returned copy shares its state with the open collection, so cases that start later show up
// in it. A second call replaces the open collection.
TweenCaseCollection Tween::BeginTweenCaseCollection() { return PerRun<Statics>().activeTweenCaseCollection.emplace(); }
void Tween::EndTweenCaseCollection() { PerRun<Statics>().activeTweenCaseCollection.reset(); }

bool Tween::TakeCharge() {
    Ref<Tween>& instance = PerRun<Statics>().instance;
    // Tried again on each tick, so that another `Tween` can take over once the reference to the
    // first is empty.
    if (!instance) instance = this;
    return instance.Get() == this;
}

void Tween::OnCreate() { TakeCharge(); }

void Tween::OnUpdate() {
    if (TakeCharge()) TweenList::Of(UpdateMethod::Update).Pass(Time::Delta(), Time::RealDelta());
}

void Tween::OnFixedUpdate() {
    // A fixed step counts in game time: at scale 0.5, a step of 0.02 s stands for 0.04 s of real
    // time. At scale 0 the plain step avoids a division by zero.
    const float realDelta = Time::Scale() > 0 ? Time::FixedDelta / Time::Scale() : Time::FixedDelta;
    if (TakeCharge()) TweenList::Of(UpdateMethod::FixedUpdate).Pass(Time::FixedDelta, realDelta);
}

void Tween::OnLateUpdate() {
    if (TakeCharge()) TweenList::Of(UpdateMethod::LateUpdate).Pass(Time::Delta(), Time::RealDelta());
}

}  // namespace Corvane
