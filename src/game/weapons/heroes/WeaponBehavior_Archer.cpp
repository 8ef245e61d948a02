/*
 * Shoots an arrow at each target rolled for the volley and copies onto it the skills that are on
 * at that moment. The `Enable` methods keep the skill numbers in the weapon, so a change reaches
 * the arrows shot after it. The combo skill also needs a timed buff that marks monsters.
 */
#include "game/weapons/heroes/WeaponBehavior_Archer.h"

#include "game/battle/units/RoleEntity.h"
#include "game/weapons/bullets/BulletBehavior_Archer.h"

using namespace Engine;

namespace Corvane::Larkspur {

void WeaponBehavior_Archer::SpawnBullet() {
    for (const auto& target : RollScatterTargets()) {
        auto& arrow = Shoot<BulletBehavior_Archer>(*target);
        if (enableComboDamage) arrow.EnbaleComboDamageMult(comboExtraDamageMult);
        if (explosionChance > 0) arrow.EnableExplosion(explosionChance, explosionDamage, explosionRange);
        if (enableLongRangeDamage) arrow.EnableLongRangeDamage(longRangeDamageMult);
    }
}

Quat WeaponBehavior_Archer::LaunchRotation(const ::RoleEntity& /*target*/) const { return LookRotation(Axis::Up); }

void WeaponBehavior_Archer::InitDotBuff() { AddTimedBuff(BuffType::ArcherComboDamage, comboExtraDamageDuration); }

void WeaponBehavior_Archer::EnableComboDamageMult(float mult, float duration) {
    enableComboDamage = true;
    comboExtraDamageMult = mult;
    comboExtraDamageDuration = duration;
    // Comes after the assignments, since `InitDotBuff` reads the new duration.
    InitDotBuff();
}

void WeaponBehavior_Archer::EnableExplosion(float chance, float damage, float range) {
    explosionChance = chance;
    explosionDamage = damage;
    explosionRange = range;
}

void WeaponBehavior_Archer::EnableLongRangeDamage(float mult) {
    enableLongRangeDamage = true;
    longRangeDamageMult = mult;
}

}  // namespace Corvane::Larkspur
