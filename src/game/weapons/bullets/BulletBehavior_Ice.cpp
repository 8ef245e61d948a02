/*
 * Turns the shard's landing into a burst that strikes with the weapon's buffs and, if enabled, a
 * ring around it that deals plain damage to those the burst did not reach.
 */
#include "game/weapons/bullets/BulletBehavior_Ice.h"

#include "game/battle/units/RoleEntity.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/heroes/WeaponBehavior_Ice.h"

using namespace Engine;

namespace Corvane::Larkspur {

void BulletBehavior_Ice::OnObstacleHitted() {
    LobbedBullet::OnObstacleHitted();
    MakeRangeDamage();
    if (enableSpread) MakeSpreadDamage();
}

void BulletBehavior_Ice::MakeRangeDamage() const {
    const auto hit = AreaHits::Within(AreaHits::GroundPoint(Object().Position()), damageRange);
    // Only the burst counts here; monsters out in the ring do not spoil the slam. With damage 10
    // and a factor of 3, a lone monster takes 30 and two monsters take 10 each.
    if (enableSlam && hit.size() == 1) {
        Strike(*hit.front(), slamDamage * damage,
               enableSlamSlowDown ? weapon.As<WeaponBehavior_Ice>()->BuffsWithBigFrost() : weapon->Buffs);
        return;
    }
    for (const auto& monster : hit) Strike(*monster, damage, weapon->Buffs);
}

void BulletBehavior_Ice::MakeSpreadDamage() const {
    const Vec3 centre = AreaHits::GroundPoint(Object().Position());
    // `spreadRange` is the width of the ring, not its radius: a burst of 3 and a spread of 2 hurt
    // from 3 to 5.
    const float outer = damageRange + spreadRange;
    AreaHits::PlayBlast("Ice_BulletHitNova", centre, outer);
    AreaHits::Hurt(AreaHits::InRing(centre, damageRange, outer), damage * spreadDamage);
}

void BulletBehavior_Ice::EnableSlam(float damageFactor) {
    enableSlam = true;
    slamDamage = damageFactor;
}

void BulletBehavior_Ice::EnableSlamSlowDown(float durationBonus) {
    enableSlamSlowDown = true;
    frostDruationBonus = durationBonus;
}

void BulletBehavior_Ice::EnableSpread(float range, float damageFactor) {
    enableSpread = true;
    spreadRange = range;
    spreadDamage = damageFactor;
}

}  // namespace Corvane::Larkspur
