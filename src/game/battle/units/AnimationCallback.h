#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "game/battle/units/AnimationCallbackType.h"

class RoleEntity;

namespace Corvane::Larkspur {

/// Passes the events of the animator on its object to the unit. A clip's event bears the name of one of
/// the methods below: "OnAttackCallback" is the moment of a hero's shot.
class AnimationCallback final : public Engine::Component {
public:
    void Initialise(RoleEntity& unit);
    void OnCallbackInvoked(AnimationCallbackType type);

    void OnHitCallback() { OnCallbackInvoked(AnimationCallbackType::Hit); }
    void OnHitFinishCallback() { OnCallbackInvoked(AnimationCallbackType::HitFinish); }
    void OnBossLeftStepCallback() { OnCallbackInvoked(AnimationCallbackType::BossLeftStep); }
    void OnBossRightStepCallback() { OnCallbackInvoked(AnimationCallbackType::BossRightStep); }
    void OnBossDeathFallCallback() { OnCallbackInvoked(AnimationCallbackType::BossDeathFall); }
    void OnBossEnterFallCallback() { OnCallbackInvoked(AnimationCallbackType::BossEnterFall); }
    void OnBossKickCallback() { OnCallbackInvoked(AnimationCallbackType::BossKick); }
    void OnBossEnterFallFinishedCallback() { OnCallbackInvoked(AnimationCallbackType::BossEnterFallFinished); }
    void OnReloadFinishedCallback() { OnCallbackInvoked(AnimationCallbackType::ReloadFinished); }
    void OnLeftHitCallback() { OnCallbackInvoked(AnimationCallbackType::LeftHit); }
    void OnRightHitCallback() { OnCallbackInvoked(AnimationCallbackType::RightHit); }
    void OnAttackCallback() { OnCallbackInvoked(AnimationCallbackType::Attack); }
    void OnAttackEndCallback() { OnCallbackInvoked(AnimationCallbackType::AttackEnd); }

private:
    void OnCreate() override;
    void OnClipEvent(std::string_view name);

    Engine::Ref<RoleEntity> baseEnemyBehavior;
};

}  // namespace Corvane::Larkspur
