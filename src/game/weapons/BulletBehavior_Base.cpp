/*
 * Drives a bullet from launch to impact. Initialise stores the shot's data, each physics step may
 * turn the bullet towards a near target and then moves it, and a trigger contact ends the flight.
 * Hits on a monster or obstacle show the effect and switch the object off, which also hides the
 * trails through OnDisable. Initialise has to run before the first monster hit, because the weapon
 * is dereferenced there.
 */
#include "game/weapons/BulletBehavior_Base.h"

#include "engine/animation/Cue.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/WeaponBehavior_Base.h"
#include "orra/common/MonoExtensions.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Base::Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner,
                                     Ref<RoleEntity> target, float autoDisableTime) {
    damage = shotDamage;
    speed = shotSpeed;
    weapon = owner;
    currentTarget = target;
    if (autoDisableTime > 0) MonoExtensions::Delay(*this, autoDisableTime, [this] { AutoDisable(); });
    // Chosen anew on each launch, so a reused bullet with isExplosion set keeps its explosion
    // effect.
    impactEffect = isExplosion ? explosionEffect : hifEffect;
}

void BulletBehavior_Base::EnableExplosion() {
    isExplosion = true;
    // Needed when this is called after Initialise, which has already picked the effect.
    impactEffect = explosionEffect;
}

void BulletBehavior_Base::OnEnable() { ShowTrails(true); }

void BulletBehavior_Base::OnDisable() { ShowTrails(false); }

void BulletBehavior_Base::ShowTrails(bool show) {
    if (trail) {
        trail->SetEnabled(show);
        // Drops the old points, so the next flight doesn't draw a streak from where this one
        // ended.
        if (!show) trail->Clear();
        trail->Object().SetActive(show);
    }
    if (particleTrail) particleTrail->SetActive(show);
}

void BulletBehavior_Base::OnFixedUpdate() {
    constexpr float HomingRange = 2;
    if (KeepLivingTarget()) {
        const Vec3 toTarget = currentTarget->Position() + AreaHits::ToChest - Object().Position();
        // Compares squares to avoid a root: at 1.5 units 2.25 is below 4 and the bullet turns; at
        // exactly 2 it doesn't.
        if (SqrLength(toTarget) < HomingRange * HomingRange) Object().SetForward(toTarget);
    }
    FlyStraight();
}

bool BulletBehavior_Base::KeepLivingTarget() {
    if (!currentTarget.IsAlive()) currentTarget = {};
    return bool(currentTarget);
}

void BulletBehavior_Base::FlyStraight() {
    // Scaled by the fixed step: speed 20 with a step of 0.02 moves 0.4 units.
    Object().SetPosition(Object().Position() + Object().Forward() * (speed * Time::FixedDelta));
}

void BulletBehavior_Base::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() == TagLayer::layer_Enemy()) {
        // An enemy collider without a monster is ignored, and the bullet flies on. Triggers on
        // other layers don't stop it either.
        if (const auto monster = RoleEntity::MonsterOf(other)) OnEnemyHitted(*monster);
    } else if (!other.isTrigger) {
        OnObstacleHitted();
    }
}

void BulletBehavior_Base::AutoDisable() { Object().SetActive(false); }

void BulletBehavior_Base::OnEnemyHitted(RoleEntity& monster) {
    PlayHitEffect(Object().Position());
    Strike(monster, damage, weapon->Buffs);
    Object().SetActive(false);
}

void BulletBehavior_Base::OnObstacleHitted() {
    PlayHitEffect(Object().Position());
    Object().SetActive(false);
}

void BulletBehavior_Base::Strike(RoleEntity& monster, float hitDamage, const BuffList& buffs) const {
    monster.TakeDamage(hitDamage, false);
    // Comes after the damage, so the status effects meet the monster's state after the hit.
    monster.ApplyBuff(weapon, buffs);
}

void BulletBehavior_Base::PlayHitEffect(Vec3 position) {
    // Without an effect the sound is skipped too.
    if (!impactEffect) return;
    if (CueSoundHit) CueSoundHit->Play();
    AreaHits::PlayEffect(impactEffect.Name(), SamePoint(position, {}) ? Object().Position() : position,
                         isExplosion ? std::optional(damageRange) : std::nullopt);
}

bool BulletBehavior_Base::IsCritHit(float& hitDamage) const {
    // A roll equal to the rate fails, so a rate of 0 gives no critical hits; on failure hitDamage
    // is unchanged.
    if (Random::Value() >= weapon->CriticalRate) return false;
    hitDamage *= weapon->CriticalDamageRate;
    return true;
}

}  // namespace Corvane::Larkspur
