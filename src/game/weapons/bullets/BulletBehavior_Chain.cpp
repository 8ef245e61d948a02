/*
 * Runs the bolt as a row of flights from monster to monster. A fixed step flies it at
 * `aimingTarget` or, once it rests on the aim, forces the hit. `OnEnemyHitted` spends a link and
 * picks the next aim; with no link or no monster left, `OnAttackFinish` switches the bolt off.
 * `m_pose` carries the result of the fixed step into the late update.
 */
#include "game/weapons/bullets/BulletBehavior_Chain.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Chain::Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner,
                                      Ref<RoleEntity> target, float autoDisableTime) {
    BulletBehavior_Base::Initialise(shotDamage, shotSpeed, owner, target, autoDisableTime);
    aimingTarget = target;
    hittedEnemies.clear();
    m_arrived = false;
    // A late update may come before the first fixed step, and would otherwise apply a stale pose.
    m_pose = Object().WorldPose();
}

void BulletBehavior_Chain::EnableLightning(float mult) {
    isLightningEnabled = true;
    lightningAtkMult = mult;
}

void BulletBehavior_Chain::OnFixedUpdate() {
    if (!aimingTarget.IsAlive()) {
        // If the aim dies in flight, the base moves the bolt for this step and the weapon's main
        // target, if there is one, becomes the aim. No link is spent on that.
        BulletBehavior_Base::OnFixedUpdate();
        GetNewTarget();
    } else if (m_arrived) {
        // In a crowd the bolt may have been inside its next monster all along, and then no contact comes.
        OnEnemyHitted(*aimingTarget.Get());
    } else {
        FlyToAim();
    }
    m_pose = Object().WorldPose();
}

// The bolt is its hero's child, but must not swing round when the hero turns or is dragged.
void BulletBehavior_Chain::OnLateUpdate() {
    Object().SetPosition(m_pose.position);
    Object().SetRotation(m_pose.rotation);
}

void BulletBehavior_Chain::FlyToAim() {
    const Vec3 aim = aimingTarget->Position() + AreaHits::ToChest;
    Object().SetForward(aimingTarget->Position() - Object().Position());
    const Vec3 next = MoveTowards(Object().Position(), aim, speed * Time::FixedDelta);
    Object().SetPosition(next);
    // The exact comparison relies on `MoveTowards` returning the aim itself once it is within one
    // step.
    m_arrived = next == aim;
}

void BulletBehavior_Chain::GetNewTarget() {
    m_arrived = false;
    if (const auto target = weapon->MainTarget()) aimingTarget = target;
}

void BulletBehavior_Chain::OnEnemyHitted(RoleEntity& monster) {
    m_arrived = false;
    Strike(monster, damage, weapon->Buffs);
    PlayHitEffect(Object().Position());

    hittedEnemies.emplace_back(monster);
    // With 3 links the counter goes 2, 1, 0: two more aims are sought, and the third hit ends the
    // chain.
    aimingTarget = --linkCount > 0 ? FindNextLink(monster) : nullptr;
    if (!aimingTarget) OnAttackFinish();
}

// Prefers the nearest monster not hit yet and falls back on one that was, but never on the one
// just hit. Two monsters on their own are therefore struck in turn: A, B, A.
Ref<RoleEntity> BulletBehavior_Chain::FindNextLink(const RoleEntity& justHit) const {
    const Vec3 here = Object().Position();
    AreaHits::Monsters fresh;
    Ref<RoleEntity> hitBefore;
    for (const RaycastHit& hit :
         Physics::SphereSweep({here, Axis::Down}, lightningBounceRange, 1, Layers::Mask(TagLayer::layer_Enemy()))) {
        const auto monster = RoleEntity::MonsterOf(*hit.collider);
        if (!monster || monster.Get() == &justHit) continue;
        if (MonsterRef(monster).IsIn(hittedEnemies)) {
            hitBefore = monster;
        } else {
            fresh.push_back(monster);
        }
    }
    return fresh.empty() ? hitBefore : AreaHits::Nearest(std::move(fresh), here, 1).front();
}

void BulletBehavior_Chain::OnAttackFinish() {
    if (isLightningEnabled && currentTarget) OnThunderActive(currentTarget->Position());
    Object().SetActive(false);
}

void BulletBehavior_Chain::OnThunderActive(Vec3 position) const {
    AreaHits::PlayEffect("BulletHit_Thunder", position);
    currentTarget->TakeDamage(lightningAtkMult * damage, false);
}

}  // namespace Corvane::Larkspur
