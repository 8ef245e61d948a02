// What holds a monster back: status effects and knock-backs.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Motion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/buffs/BuffBehaviour.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace {

// How much of a slow a boss feels, when one begins and when one of several ends.
constexpr float BossShareOnApply = 0.3F;
constexpr float BossShareOnEnd = 0.1F;

// The arc of a throw: its peak and its duration in seconds.
constexpr float JumpHeight = 5;
constexpr float JumpSeconds = 0.2F;
constexpr float FallSpeed = 30;
/// A thrown monster finds its feet on a road of its own route that is at most this far away.
constexpr float LandingReach = 3;

}  // namespace

void RoleEntity::ApplyBuff(WeaponRef source, const BuffList& buffs) {
    // The dead take no new effects.
    if (isDead) return;
    for (const Ref<BuffData>& data : buffs) Object().Add<BuffBehaviour>().Init(*this, data, source);
}

bool RoleEntity::HasBuff(BuffType type) const {
    return std::ranges::any_of(buffBehaviours, [type](const auto& buff) { return buff->buffType == type; });
}

void RoleEntity::ForgetBuffs() {
    // Effects on inactive children are discarded too, or they would carry over into the next life.
    buffBehaviours.clear();
    for (const auto& buff : Object().GetAllInChildren<BuffBehaviour>(Inactive::Include)) buff->Discard();
}

void RoleEntity::ApplyDamageBuff(BuffBehaviour& buff) { buffBehaviours.emplace_back(buff); }

// Erasing an effect that is not in the list changes nothing.
void RoleEntity::RemoveDamageBuff(BuffBehaviour& buff) { std::erase(buffBehaviours, Ref(buff)); }

void RoleEntity::ApplySlowdown(BuffBehaviour& buff) {
    ApplyDamageBuff(buff);
    // The strongest slow wins and slows do not multiply: 0.7 and 0.5 together give 0.5.
    SlowDown(std::min(buff.buffData->slowDownRatio, SlowestRatio()), BossShareOnApply);
}

void RoleEntity::DisableSlowdown(BuffBehaviour& buff) {
    // Removed first, so that the ratio is taken from the slows that remain. With none left it is
    // 1, which is full speed.
    RemoveDamageBuff(buff);
    SlowDown(SlowestRatio(), BossShareOnEnd);
}

float RoleEntity::SlowestRatio() const {
    float ratio = 1;
    for (const auto& buff : buffBehaviours) {
        // The type is tested before `buffData` is read, because the hold of a knock-back is given
        // only a type.
        if (IsSlow(buff->buffType)) ratio = std::min(ratio, buff->buffData->slowDownRatio);
    }
    return ratio;
}

void RoleEntity::SlowDown(float ratio, float bossShare) {
    // At ratio 0.5 a boss with share 0.3 keeps 1 - 0.3 * 0.5 = 0.85 of its speed, and with share
    // 0.1 it keeps 0.95. Other monsters drop to 0.5.
    const float factor = isBoss ? 1 - bossShare * (1 - ratio) : ratio;
    agent->speed = factor * moveSpeed;
    animator->SetSpeed(factor * moveSpeed);
}

void RoleEntity::ApplyFreeze(BuffBehaviour& buff) {
    ApplyDamageBuff(buff);
    StopMoving();
    animator->SetSpeed(0);
}

void RoleEntity::DisableFreeze(BuffBehaviour& buff) {
    // Must come before the check, or this effect would count as a hold that is still running.
    RemoveDamageBuff(buff);
    // While another hold runs, the monster stays still; the last one to end sets it moving.
    if (isDead || std::ranges::any_of(buffBehaviours, [](const auto& other) { return IsHold(other->buffType); }))
        return;
    agent->Resume();
    animator->SetSpeed(moveSpeed);
}

void RoleEntity::Knockback(Vec3 force, float distance, float drag, float torqueStrength) {
    if (isDead || m_isCleared) return;
    // A hit during a throw adds to it. A second routine would launch and land the same body twice.
    if (m_knockback) {
        roleRb->AddImpulse(force);
        knockbackDistance += distance;
        return;
    }
    knockbackDistance = distance;
    m_knockback = StartRoutine(KnockbackWithForce(force, drag, torqueStrength));
}

Routine RoleEntity::KnockbackWithForce(Vec3 force, float drag, float torqueStrength) {
    // The throw counts as a hold in the effect list, so a freeze that ends in mid-air does not
    // start the monster walking.
    const Ref<BuffBehaviour> hold = Object().Add<BuffBehaviour>();
    hold->buffType = BuffType::Knockback;
    ApplyFreeze(*hold);
    Launch(force, drag, torqueStrength);
    co_await Seconds(JumpSeconds);
    // Death during a wait ends the routine here, since landing would switch the agent and animator
    // on again. The hold stays behind until `ForgetBuffs` discards it in the next life.
    if (isDead) co_return;

    if (const float height = HeightToFall(); height > 0) {
        roleRb->SetVelocity(Axis::Down * FallSpeed);
        // From a height of 1.5 the fall takes 1.5 / 30 = 0.05 seconds.
        co_await Seconds(height / FallSpeed);
        if (isDead) co_return;
    }

    Land();
    DisableFreeze(*hold);
    hold->Destroy();
    knockbackDistance = 0;
}

// A boss keeps its agent, and so cannot be thrown off the road.
void RoleEntity::Launch(Vec3 force, float drag, float torqueStrength) {
    // An enabled agent would keep the body on the navigation mesh.
    if (!isBoss) agent->SetEnabled(false);
    animator->SetEnabled(false);
    baseHitCollider->isTrigger = false;
    roleRb->SetKinematic(false);
    roleRb->useGravity = true;
    roleRb->drag = drag;
    roleRb->AddTorque(Random::UnitVector() * torqueStrength);
    // The force is scaled by the monster's speed: a force of length 0.5 at speed 3 carries it 1.5
    // away.
    Motion::Jump(Object(), Position() + force * moveSpeed, JumpHeight, 1, JumpSeconds);
}

/// 0 unless a road is close below.
float RoleEntity::HeightToFall() const {
    // The ray starts 10 above the monster, so ground level with its feet or slightly higher is
    // still hit. It reaches 40 below.
    const Ray down{Position() + Axis::Up * 10.0F, Axis::Down};
    const auto ground = Physics::Raycast(down, 50, Layers::Mask(TagLayer::layer_Ground()));
    if (!ground || ground->collider->isTrigger) return 0;
    const float height = Distance(Position(), ground->point);
    // Ground 2.4 below gives 2.4, while ground 3.5 below gives 0 and leaves the decision to
    // `Land`.
    return height <= LandingReach ? height : 0;
}

void RoleEntity::Land() {
    animator->SetEnabled(true);
    if (isBoss) {
        RestBody();
    } else if (const auto road = Navigation::SamplePosition(Position(), LandingReach, agent->areaMask)) {
        RestBody();
        Object().SetPosition(*road);
        // Enabled only after the move, so that the agent starts on the road.
        agent->SetEnabled(true);
        agent->SetDestination(TargetPosition());
        StopMoving();  // Until the last hold has ended, which need not be this one.
    } else {
        // As a trigger it falls through everything, down to the `GroundEntity` under the map.
        roleRb->SetVelocity(Axis::Down * FallSpeed);
        baseHitCollider->isTrigger = true;
    }
}

void RoleEntity::RestBody() {
    // A unit without a body keeps its rotation too.
    if (!roleRb) return;
    roleRb->ComeToRest();
    const Vec3 forward = Object().Forward();
    // Keeps only the heading, so a monster that tumbled stands upright again.
    Object().SetRotation(LookRotation({forward.x, 0, forward.z}));
}
