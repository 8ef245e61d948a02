#pragma once

#include "corvane/state/StateBehavior.h"
#include "game/battle/units/RoleEntity.h"

namespace Corvane {

enum class State { Idle, Move, Attack };

class IdleState final : public StateBehavior<RoleEntity> {
public:
    using StateBehavior::StateBehavior;
};

/// Walks to the crystal.
class MoveState final : public StateBehavior<RoleEntity> {
public:
    using StateBehavior::StateBehavior;

    void OnStart() override;
    void OnUpdate() override;
};

/// Strikes whenever the cooldown is over, without stopping for it.
class AttackState final : public StateBehavior<RoleEntity> {
public:
    using StateBehavior::StateBehavior;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void OnAttackFinished();

    bool isAttacking = false;
    double nextAttackTime = 0;  ///< Kept between visits, so that leaving the state gains no strike.
    float attackCooldown = 0;
};

}  // namespace Corvane
