/*
 * Turns the shell's landing into damage: first the burst up to `damageRange`, then, if enabled, a
 * ring that starts where the burst ends. The bonuses are only stored beforehand and read on
 * landing, so they have to be set while the shell is still in the air.
 */
#include "game/weapons/bullets/BulletBehavior_Explosive.h"

#include "engine/core/Random.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/WeaponBehavior_Base.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Explosive::OnObstacleHitted() {
    LobbedBullet::OnObstacleHitted();
    MakeRangeDamage();
    if (enableSpread) MakeSpreadDamage();
}

void BulletBehavior_Explosive::MakeRangeDamage() const {
    const Vec3 here = Object().Position();
    const auto hit =
        AreaHits::Nearest(AreaHits::Within(AreaHits::GroundPoint(here), damageRange), here, maxDamageCount);
    // `hit` is already cut to `maxDamageCount`, so the share per monster stops growing at ten: 0.5
    // + 0.1 * 10 = 1.5 at most.
    const float proFactor = proBulletDamage + proBulletHitNumDamageMult * static_cast<float>(hit.size());

    int place = 0;
    for (const auto& monster : hit) {
        const bool isStunned = Random::Roll(stunChance);
        if (isStunned) monster->ApplyBuff(weapon, weapon->Buffs);

        // The bonuses are shares of the plain `damage` and add up, they do not multiply: damage 10
        // with factors 0.5, 1 and 0.7 gives 10 + 5 + 10 + 7 = 32.
        float total = damage;
        if (enableProBullet) total += damage * proFactor;
        // This counts on `hit` running from the nearest outwards. A `slamCount` of 0 leaves the
        // bonus out.
        if (place++ < slamCount) total += damage * slamDamage;
        if (isStunned && enableStunExtraDamage) total += damage * stunExtraDamge;
        monster->TakeDamage(total, false);
    }
}

void BulletBehavior_Explosive::MakeSpreadDamage() const {
    const Vec3 centre = AreaHits::GroundPoint(Object().Position());
    const float outer = damageRange + spreadRange;
    AreaHits::PlayBlast("Explosive_BulletHitShockWave", centre, outer);
    AreaHits::Hurt(AreaHits::Nearest(AreaHits::InRing(centre, damageRange, outer), centre, spreadTargetCount),
                   spreadDamage * damage);
}

void BulletBehavior_Explosive::EnableSlam(float damageFactor, int count) {
    enableSlam = true;
    slamDamage = damageFactor;
    slamCount = count;
}

void BulletBehavior_Explosive::EnableSpread(float range, float damageFactor, int targetCount) {
    enableSpread = true;
    spreadRange = range;
    spreadDamage = damageFactor;
    spreadTargetCount = targetCount;
}

void BulletBehavior_Explosive::EnableStunExtraDamage(float damageFactor) {
    enableStunExtraDamage = true;
    stunExtraDamge = damageFactor;
}

void BulletBehavior_Explosive::EnableProBullet(float damageFactor, float range, float perMonsterFactor) {
    enableProBullet = true;
    proBulletDamage = damageFactor;
    // Widens the burst itself, and so also moves the spread ring outwards.
    damageRange = range;
    proBulletHitNumDamageMult = perMonsterFactor;
}

}  // namespace Corvane::Larkspur
