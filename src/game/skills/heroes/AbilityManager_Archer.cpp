/*
 * Passes the values of the Archer's own skills to its weapon. It runs after the skill's property
 * records have been written, and a skill that matches none of the tests makes no call here. Bleed
 * skills do not arrive, because `HeroAbilityManager` stops the type `Archer_流血` first.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/ArcherSkills.h"

using namespace Engine;

void AbilityManager_Archer::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_Archer_连击额外伤害>()) {
        weapon->EnableComboDamageMult(skill->ComboExtraDamageMult, skill->ComboExtraDamageDuration);
        Log::Info("连击额外伤害 {0}, {1}", skill->ComboExtraDamageMult, skill->ComboExtraDamageDuration);
    }
    if (const auto* skill = data.As<AbilityData_Archer_爆炸>()) {
        weapon->EnableExplosion(skill->ExplosionChance, skill->ExplosionDamage, skill->ExplosionRange);
        Log::Info("爆炸: 概率 {0}, 伤害 {1}, 范围 {2}", skill->ExplosionChance, skill->ExplosionDamage,
                  skill->ExplosionRange);
    }
    if (const auto* skill = data.As<AbilityData_Archer_爆炸伤害>()) {
        weapon->AddExplosionDamage(skill->ExplosionDamageBonus);
        // Read back from the weapon after the call, so the log shows what the weapon now holds and
        // not the bonus.
        Log::Info("爆炸伤害 {0}", weapon->ExplosionDamage());
    }
    if (const auto* skill = data.As<AbilityData_Archer_爆炸范围>()) {
        weapon->AddExplosionRange(skill->ExplosionRangeBonus);
        Log::Info("爆炸范围 {0}", weapon->ExplosionRange());
    }
    if (const auto* skill = data.As<AbilityData_Archer_远射>()) {
        weapon->EnableLongRangeDamage(skill->LongRangeDamageMult);
        Log::Info("远射增伤 {0}", weapon->LongRangeDamageMult());
    }
    if (const auto* skill = data.As<AbilityData_Archer_远射额外伤害>()) {
        // The field has the same name as the base skill's, but here it goes to the adding call and
        // not to the enabling one.
        weapon->AddLongRangeDamageMult(skill->LongRangeDamageMult);
        Log::Info("远射增伤 {0}", weapon->LongRangeDamageMult());
    }
}
