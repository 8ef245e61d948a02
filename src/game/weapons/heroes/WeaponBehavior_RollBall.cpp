/*
 * Keeps the weapon's upgrades in fields and copies them onto a ball at each shot. The upgrade
 * methods change those fields, and `SpawnBullet` passes on the groups that are switched on.
 * Knockback also has a timed buff whose duration is worked out from distance and force, so a
 * change to either must be followed by a buff update.
 */
#include "game/weapons/heroes/WeaponBehavior_RollBall.h"

#include "game/battle/units/RoleEntity.h"
#include "game/weapons/bullets/BulletBehavior_RollBall.h"

using namespace Engine;

namespace Corvane::Larkspur {

void WeaponBehavior_RollBall::Initialise(::RoleEntity& unit, const Hero_Entity* row) {
    EnsurePenetration(defaultPenetrateCount);
    WeaponBehavior_Base::Initialise(unit, row);
}

void WeaponBehavior_RollBall::SpawnBullet() {
    // The ball goes by the road id that was noted with the target, so any life of that monster will do.
    if (!roleEntity->Target()) return;
    PlayMuzzle();
    // A cast to a reference throws `std::bad_cast` when the bullet carries another behaviour, so
    // there is no null to test for.
    auto& ball = dynamic_cast<BulletBehavior_RollBall&>(GetBullet(NoRotation));
    ball.Initialise(ShotDamage(), bulletSpeed, *this, nullptr, 0);
    if (enablePenetration) ball.EnablePenetration();
    // Knockback has no flag of its own: the chance starts at -1 and stays off until
    // `EnableKnockback` sets one above 0.
    if (knockbackChance > 0) ball.EnableKnockback(knockbackChance, knockbackForce, knockbackDistance, knockAwayForce);
    if (enableKnockbackCombo) ball.EnableKnockbackCombo();
    if (enablePerCellDamage) ball.EnablePerCellDamage(maxCellDamageCount, perCellDamage);
    if (enableSlopeDamage) ball.EnableSlopeDamage(slopeDamage);
    if (enableExplosion) ball.EnableExplosion(explosionRange, explosionDamage);
    if (enableExtraExplosion) ball.EnableExtraExplosion(extraExplosionCell, extraExplosionDamage);
}

void WeaponBehavior_RollBall::EnableKnockback(float chance, float force, float distance, Vec2 awayForce) {
    knockbackChance = chance;
    knockbackForce = force;
    knockbackDistance = distance;
    knockAwayForce = awayForce;
    // Must follow the assignments, because the buff's duration is computed from them.
    InitDotBuff();
}

void WeaponBehavior_RollBall::AddKnockbackDistance(float forceBonus, float distanceBonus) {
    knockbackForce += forceBonus;
    knockbackDistance += distanceBonus;
    UpdateBuffData(BuffType::Knockback);
}

void WeaponBehavior_RollBall::InitDotBuff() { AddTimedBuff(BuffType::Knockback, KnockbackSeconds()); }

// Refreshes the knockback buff whatever type is passed. The buff is used untested, so it must have
// been added first.
void WeaponBehavior_RollBall::UpdateBuffData(BuffType /*type*/) {
    SharedBuff(BuffType::Knockback)->duration = KnockbackSeconds();
}

// With the defaults 0.2 / 10 gives 0.02 seconds. More distance lengthens the buff and more force
// shortens it; the force must not be 0.
float WeaponBehavior_RollBall::KnockbackSeconds() const { return knockbackDistance / knockbackForce; }

// Replaces the factor, including what `AddCellDamage` has added so far.
void WeaponBehavior_RollBall::EnablePerCellDamage(int maxCells, float damage) {
    enablePerCellDamage = true;
    maxCellDamageCount = maxCells;
    perCellDamage = damage;
}

void WeaponBehavior_RollBall::EnableSlopeDamage(float damage) {
    enableSlopeDamage = true;
    slopeDamage = damage;
}

void WeaponBehavior_RollBall::EnableExplosion(float range, float damage) {
    enableExplosion = true;
    explosionRange = range;
    explosionDamage = damage;
}

void WeaponBehavior_RollBall::EnableExtraExplosion(int cells, float damage) {
    enableExtraExplosion = true;
    extraExplosionCell = cells;
    extraExplosionDamage = damage;
}

}  // namespace Corvane::Larkspur
