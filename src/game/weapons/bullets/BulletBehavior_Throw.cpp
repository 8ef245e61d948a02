/*
 * Makes a bomb hurt an area where it lands, with optional extras switched on by the `Enable`
 * methods. Those only store numbers, which are read when `OnObstacleHitted` runs. Damage comes
 * first, with the weapon's shrapnel if enabled, then a roll for flames, and the base class's
 * handling last, after both have read the bomb's position. Shrapnel and flames go through
 * `weapon`, which must be a `WeaponBehavior_Throw`.
 */
#include "game/weapons/bullets/BulletBehavior_Throw.h"

#include <algorithm>

#include "corvane/pools/Pool.h"
#include "engine/core/Random.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/FlamePathBehavior.h"
#include "game/weapons/heroes/WeaponBehavior_Throw.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Throw::OnObstacleHitted() {
    MakeRangeDamage();
    if (Random::Roll(flameChance)) ActiveFlamePath();
    LobbedBullet::OnObstacleHitted();
}

void BulletBehavior_Throw::MakeRangeDamage() const {
    auto hit = AreaHits::Touching(Object().Position(), damageRange);
    // Sorted before the first hit, so damage dealt here cannot change the ranking. With damage 10,
    // `slamDamage` 0.5 and `slamCount` 2, healths 30, 80 and 50 become 80, 50, 30 and take 15, 15
    // and 10.
    std::stable_sort(hit.begin(), hit.end(),
                     [](const auto& a, const auto& b) { return a->CurrentHealth() > b->CurrentHealth(); });
    int place = 0;
    for (const auto& monster : hit)
        monster->TakeDamage(damage + (place++ < slamCount ? damage * slamDamage : 0), false);

    if (enableSubDamage) weapon.As<WeaponBehavior_Throw>()->ActiveSubDamage(Object().Position(), damageRange);
}

void BulletBehavior_Throw::ActiveFlamePath() const {
    constexpr float Lift = 0.1F;  // Keeps the scorch mark clear of the road's surface.
    const auto& pool = weapon.As<WeaponBehavior_Throw>()->FlamePathPool;
    if (!pool) return;
    Vec3 position = Object().Position();
    // Where no ground is found, the flames stay at the bomb's own height.
    if (const auto ground = AreaHits::GroundHeight(position)) position.y = *ground + Lift;
    const auto flames = pool->GetPooledObject(position)->Get<FlamePathBehavior>();
    flames->Init(position, flameDamage * damage, flameTime, flameInterval);
}

void BulletBehavior_Throw::EnableSlam(float damageFactor, int count) {
    enableSlam = true;
    slamDamage = damageFactor;
    slamCount = count;
}

void BulletBehavior_Throw::EnableFlame(float chance, float damageFactor, float time, float interval) {
    flameChance = chance;
    flameDamage = damageFactor;
    flameTime = time;
    flameInterval = interval;
}

void BulletBehavior_Throw::EnableSubDamage(float count, float damageFactor, float focusFactor) {
    enableSubDamage = true;
    subDamageCount = count;
    subDamage = damageFactor;
    subFocusDamage = focusFactor;
}

}  // namespace Corvane::Larkspur
