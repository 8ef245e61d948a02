/*
 * Walking sets one destination on entry and then adds up distance; attacking checks the clock and
 * the range on each update, with a cooldown read on entry.
 */
#include "game/battle/units/UnitStates.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/PlayerBase.h"

using namespace Engine;

namespace Corvane {

void MoveState::OnStart() {
    RoleEntity& unit = Target();
    unit.MoveToPoint(PlayerBase::Instance().Object().Position());
    // A little variety keeps a crowd from marching in step.
    unit.Animator()->SetSpeed(Random::Cosmetic().Range(0.9F, 1.1F) * unit.MoveSpeed());
    unit.Animator()->SetTrigger("Run");
}

// Distance is reckoned from speed and frame time, not measured: speed 2 over 0.02 seconds adds
// 0.04.
void MoveState::OnUpdate() { Target().AddMoveDistance(Target().MoveSpeed() * Time::Delta()); }

void AttackState::OnStart() {
    isAttacking = false;
    attackCooldown = Target().AttackCooldown();
}

void AttackState::OnUpdate() {
    if (Time::Now() <= nextAttackTime || !Target().IsTargetInAttackRange()) return;
    // With a cooldown of 1.5, a strike at 10.0 bars the next until the clock has passed 11.5.
    nextAttackTime = Time::Now() + attackCooldown;
    Target().Attack();
}

void AttackState::OnEnd() {
    OnAttackFinished();
    Target().StopMoving();
}

void AttackState::OnAttackFinished() {
    Target().OnAttackFinished.Remove(Bind<&AttackState::OnAttackFinished>(this));
    isAttacking = false;
}

}  // namespace Corvane
