/*
 * Turns named animation clip events into calls on a unit. `OnCreate` subscribes to the animator,
 * `OnClipEvent` looks for a method with the event's name, and that method hands its enum value to
 * `OnCallbackInvoked`, which forwards it to the unit set by `Initialise`. Until a unit is set,
 * events are dropped silently.
 */
#include "game/battle/units/AnimationCallback.h"

#include "engine/animation/Animator.h"
#include "game/battle/units/RoleEntity.h"

using namespace Engine;

namespace Corvane::Larkspur {

namespace {

/// Calls the one of the methods that has that name, and says whether there was one.
template <auto... Methods>
bool CallByName(AnimationCallback& relay, std::string_view name) {
    // The fold stops at the first match. The comma turns the void call into `true`, so
    // "OnHitCallback" runs that method and yields true.
    return ((name == Unqualified(Spelling<Methods>()) && ((relay.*Methods)(), true)) || ...);
}

}  // namespace

void AnimationCallback::Initialise(RoleEntity& unit) { baseEnemyBehavior = unit; }

void AnimationCallback::OnCallbackInvoked(AnimationCallbackType type) {
    if (baseEnemyBehavior) baseEnemyBehavior->OnAnimatorCallback(type);
}

void AnimationCallback::OnCreate() {
    Object().Get<Animator>()->Events.Add(Bind<&AnimationCallback::OnClipEvent>(this));
}

void AnimationCallback::OnClipEvent(std::string_view name) {
    using Self = AnimationCallback;
    // A handler missing from this list is logged as unknown, even if the class declares it.
    const bool isKnown =
        CallByName<&Self::OnAttackCallback, &Self::OnAttackEndCallback, &Self::OnHitCallback,
                   &Self::OnHitFinishCallback, &Self::OnBossLeftStepCallback, &Self::OnBossRightStepCallback,
                   &Self::OnBossDeathFallCallback, &Self::OnBossEnterFallCallback, &Self::OnBossKickCallback,
                   &Self::OnBossEnterFallFinishedCallback, &Self::OnReloadFinishedCallback, &Self::OnLeftHitCallback,
                   &Self::OnRightHitCallback>(*this, name);
    if (!isKnown) Log::Error("\"{}\" has no animation event \"{}\"", Object().Name(), name);
}

}  // namespace Corvane::Larkspur
