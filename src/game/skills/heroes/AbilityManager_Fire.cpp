/*
 * Passes the Fire hero's own skills to its weapon: explosion, burn, slam and a timed damage
 * multiplier. The tests are independent of one another, and a skill that matches none, such as
 * `AbilityData_Fire_爆炎次数`, leaves without a weapon call. Its property records have been written by
 * then.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/FireSkills.h"

using namespace Engine;

void AbilityManager_Fire::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_Fire_爆炸>()) {
        // This hero's skill holds the range in another number type than the `float` handed to the
        // weapon, hence the cast; the Archer's step passes its range as it is.
        weapon->EnableExplosion(skill->ExplosionChance, skill->ExplosionDamage,
                                static_cast<float>(skill->ExplosionRange));
        Log::Info("爆炸: 概率 {0}, 伤害 {1}, 范围 {2}", skill->ExplosionChance, skill->ExplosionDamage,
                  skill->ExplosionRange);
    }
    if (const auto* skill = data.As<AbilityData_Fire_爆炸伤害>()) {
        weapon->AddExplosionDamage(skill->ExplosionDamageBonus);
        Log::Info("爆炸伤害 {0}", weapon->ExplosionDamage());
    }
    if (const auto* skill = data.As<AbilityData_Fire_爆炸范围>()) {
        // The bonus needs the same cast as the base range.
        weapon->AddExplosionRange(static_cast<float>(skill->ExplosionRangeBonus));
        Log::Info("爆炸范围 {0}", weapon->ExplosionRange());
    }
    if (const auto* skill = data.As<AbilityData_Fire_灼烧>()) {
        // Damage, number of times and interval go together, since the weapon needs all three to
        // run a burn.
        weapon->EnableBurn(skill->BurnDamage, skill->DamageTimes, skill->DamageInterval);
        Log::Info("灼烧: 伤害 {0}, 次数 {1}, 间隔 {2}", skill->BurnDamage, skill->DamageTimes, skill->DamageInterval);
    }
    if (const auto* skill = data.As<AbilityData_Fire_灼烧伤害>()) {
        weapon->AddBurnDamage(skill->BurnDamageBonus);
        Log::Info("灼烧 伤害+{0}", weapon->BurnDamage());
    }
    if (const auto* skill = data.As<AbilityData_Fire_灼烧层数>()) {
        weapon->AddBurnStack(skill->BurnStack);
        // Logs the stacks that this skill brings, not a total read from the weapon.
        Log::Info("灼烧层数 {0}", skill->BurnStack);
    }
    if (const auto* skill = data.As<AbilityData_Fire_重击>()) {
        weapon->EnableSlam(skill->SlamDamage, skill->SlamCount);
        Log::Info("重击 伤害{0} 次数{1}", skill->SlamDamage, skill->SlamCount);
    }
    if (const auto* skill = data.As<AbilityData_Fire_重击伤害>()) {
        weapon->AddSlamDamage(skill->SlamDamageBonus);
        Log::Info("重击 伤害{0}", weapon->SlamDamage());
    }
    if (const auto* skill = data.As<AbilityData_Fire_重击数量>()) {
        weapon->AddSlamCount(skill->SlamCountBonus);
        Log::Info("重击 次数{0}", weapon->SlamCount());
    }
    // The skill is a flame burst by name, but its fields and the weapon call are those of the
    // combo multiplier, the same pair that the Archer's `AbilityData_Archer_连击额外伤害` uses. The log
    // text speaks of the combo for that reason.
    if (const auto* skill = data.As<AbilityData_Fire_爆炎额外伤害>()) {
        weapon->EnableComboDamageMult(skill->ComboExtraDamageMult, skill->ComboExtraDamageDuration);
        Log::Info("连击额外伤害 {0}, {1}", skill->ComboExtraDamageMult, skill->ComboExtraDamageDuration);
    }
}
