/*
 * Settles a hit in a fixed order: the bonuses, the strike with its buffs, a possible explosion,
 * and last the count that ends the flight.
 */
#include "game/weapons/bullets/BulletBehavior_Fire.h"

#include "engine/core/Random.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/heroes/WeaponBehavior_Fire.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Fire::OnEnemyHitted(RoleEntity& monster) {
    PlayHitEffect(Object().Position());
    float total = damage;
    if (enableComboDamageMult && monster.HasBuff(BuffType::FireComonDamage)) total += damage * comboExtraDamageMult;
    // The difference is the number of hits already made. With 5 hits and a `slamCount` of 2 it is
    // 0, 1, 2, so the third monster gets no bonus.
    if (enableSlam && maxPenetrationCount - penetrationCount < slamCount) total += slamDamage;
    Strike(monster, total, enableBulletBurn ? weapon->Buffs : weapon.As<WeaponBehavior_Fire>()->BuffsWithoutBurn());

    if (Random::Roll(explosionChance)) {
        AreaHits::Explode("Fie_BulletHitNova", AreaHits::GroundPoint(Object().Position()), explosionRange,
                          explosionDamage * damage);
    }
    // Without penetration the count goes from 0 to -1, so the first hit ends the bolt.
    if (--penetrationCount <= 0) Object().SetActive(false);
}

void BulletBehavior_Fire::EnableSlam(float bonus, int count) {
    enableSlam = true;
    slamDamage = bonus;
    slamCount = count;
}

// Nothing else refills the count, and `weapon` must be set by then.
void BulletBehavior_Fire::EnablePenetration() {
    enablePenetration = true;
    penetrationCount = maxPenetrationCount = weapon->PenetrationCount();
}

void BulletBehavior_Fire::EnbaleComboDamageMult(float mult) {
    enableComboDamageMult = true;
    comboExtraDamageMult = mult;
}

void BulletBehavior_Fire::EnableExplosion(float chance, float damageFactor, float range) {
    explosionChance = chance;
    explosionDamage = damageFactor;
    explosionRange = range;
}

}  // namespace Corvane::Larkspur
