/*
 * Passes the Ice hero's freeze, spread and slam skills to its weapon. Base skills enable an
 * effect, and their upgrades adjust it through separate calls. The log lines print the skill's own
 * values throughout and do not read totals back from the weapon, so a "+" marks a bonus.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/IceSkills.h"

using namespace Engine;

void AbilityManager_Ice::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_Ice_冻结>()) {
        weapon->Enablefreeze(skill->FreezeChance, skill->FreezeDuration);
        Log::Info("冻结 概率{0} 时间{1}", skill->FreezeChance, skill->FreezeDuration);
    }
    if (const auto* skill = data.As<AbilityData_Ice_冻结时间>()) {
        weapon->AddfreezeDuration(skill->FreezeDurationBonus);
        Log::Info("冻结 时间+{0}", skill->FreezeDurationBonus);
    }
    // Extra damage for the freeze is enabled by this upgrade itself; the base freeze skill brings
    // just a chance and a duration.
    if (const auto* skill = data.As<AbilityData_Ice_冻结伤害>()) {
        weapon->EnablefreezeExtraDamage(skill->FreezeDamage);
        Log::Info("冻结 伤害{0}", skill->FreezeDamage);
    }
    if (const auto* skill = data.As<AbilityData_Ice_扩散>()) {
        // Takes a range and a damage but no number of targets, unlike the Explosive hero's call of
        // the same name.
        weapon->EnableSpread(skill->SpreadRange, skill->SpreadDamage);
        Log::Info("扩散 范围{0} 伤害{1}", skill->SpreadRange, skill->SpreadDamage);
    }
    if (const auto* skill = data.As<AbilityData_Ice_扩散伤害>()) {
        weapon->AddSpreadDamage(skill->SpreadDamageBonus);
        Log::Info("扩散 伤害+{0}", skill->SpreadDamageBonus);
    }
    if (const auto* skill = data.As<AbilityData_Ice_扩散范围>()) {
        weapon->AddSpreadRange(skill->SpreadRangeBonus);
        Log::Info("扩散 范围+{0}", skill->SpreadRangeBonus);
    }
    if (const auto* skill = data.As<AbilityData_Ice_重击>()) {
        // Takes the damage alone; the Explosive and Fire heroes' slams also pass a count.
        weapon->EnableSlam(skill->SlamDamage);
        Log::Info("重击 伤害{0}", skill->SlamDamage);
    }
    if (const auto* skill = data.As<AbilityData_Ice_重击伤害>()) {
        weapon->AddSlamDamage(skill->SlamDamageBonus);
        Log::Info("重击 伤害+{0}", skill->SlamDamageBonus);
    }
    if (const auto* skill = data.As<AbilityData_Ice_重击减速>()) {
        // Ties the slam to the slowing effect: the bonus is a duration, not damage.
        weapon->SlamIncreaseFrost(skill->FrostDurationBonus);
        Log::Info("重击 减速时间+{0}", skill->FrostDurationBonus);
    }
}
