/*
 * Fires one shell at the main target, or none without one, and gives it the skills that are on.
 * The other methods store the numbers that the next shells receive. Stun is different: its
 * duration lives in a shared buff, which has to be rewritten when the duration changes.
 */
#include "game/weapons/heroes/WeaponBehavior_Explosive.h"

#include "engine/core/Random.h"
#include "game/battle/units/RoleEntity.h"
#include "game/weapons/bullets/BulletBehavior_Explosive.h"

using namespace Engine;

namespace Corvane::Larkspur {

void WeaponBehavior_Explosive::SpawnBullet() {
    const auto target = MainTarget();
    if (!target) return;
    // Rolled anew for each shot, and before `Shoot`, so the inherited flag already tells what this
    // shell is while it is being launched.
    enableProBullet = Random::Roll(proBulletChance);
    auto& shell = Shoot<BulletBehavior_Explosive>(*target);
    if (enableSlam) shell.EnableSlam(slamDamage, slamCount);
    if (enableSpread) shell.EnableSpread(spreadRange, spreadDamage, spreadTargetCount);
    if (stunChance > 0) shell.EnableStun(stunChance);
    if (enableStunExtraDamage) shell.EnableStunExtraDamage(stunExtraDamge);
    if (enableProBullet) shell.EnableProBullet(proBulletDamage, proBulletDamageRange, proBulletHitNumDamageMult);
}

void WeaponBehavior_Explosive::EnableSlam(float damage, int count) {
    enableSlam = true;
    slamDamage = damage;
    slamCount = count;
}

void WeaponBehavior_Explosive::EnableSpread(float range, float damage, int targetCount) {
    enableSpread = true;
    spreadRange = range;
    spreadDamage = damage;
    spreadTargetCount = targetCount;
}

// Counts only after `EnableSpread`, which assigns both values afresh.
void WeaponBehavior_Explosive::AddSpreadRange(float rangeBonus, int countBonus) {
    spreadRange += rangeBonus;
    spreadTargetCount += countBonus;
}

void WeaponBehavior_Explosive::EnableStun(float chance, float duration) {
    stunChance = chance;
    stunDuration = duration;
    InitDotBuff();
}

void WeaponBehavior_Explosive::InitDotBuff() { AddTimedBuff(BuffType::Stun, stunDuration); }

void WeaponBehavior_Explosive::AddStunDuration(float bonus) {
    stunDuration += bonus;
    UpdateBuffData(BuffType::Stun);
}

void WeaponBehavior_Explosive::UpdateBuffData(BuffType /*type*/) {
    // Writes the whole duration, not the bonus: 1 second lengthened by 0.5 is stored as 1.5.
    SharedBuff(BuffType::Stun)->duration = stunDuration;
}

void WeaponBehavior_Explosive::EnableStunExtraDamage(float damage) {
    enableStunExtraDamage = true;
    stunExtraDamge = damage;
}

void WeaponBehavior_Explosive::EnableProBullet(float chance, float damageRange) {
    proBulletChance = chance;
    proBulletDamageRange = damageRange;
    // Both bonuses start again from 0, so skills that raise them must come after this one.
    proBulletDamage = 0;
    proBulletHitNumDamageMult = 0;
    InitProBulletPool();
}

}  // namespace Corvane::Larkspur
