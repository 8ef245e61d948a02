/*
 * Passes the Explosive hero's own skills to its weapon, one test per skill class. Base skills go
 * to an enabling call with their full set of values, while most upgrades go to an adding call with
 * a bonus. No step looks at which skills came before; it just forwards the values of the one it
 * was given.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/ExplosiveSkills.h"

using namespace Engine;

void AbilityManager_Explosive::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_Explosive_扩散>()) {
        weapon->EnableSpread(skill->SpreadRange, skill->SpreadDamage, skill->SpreadTargetCount);
        Log::Info("扩散 范围{0} 伤害{1} 目标{2}", skill->SpreadRange, skill->SpreadDamage, skill->SpreadTargetCount);
    }
    if (const auto* skill = data.As<AbilityData_Explosive_扩散伤害>()) {
        weapon->AddSpreadDamage(skill->SpreadDamageBonus);
        // Enabling steps log the skill's own values, but this one asks the weapon, so that the log
        // shows the result of the bonus.
        Log::Info("扩散 伤害{0}", weapon->SpreadDamage());
    }
    if (const auto* skill = data.As<AbilityData_Explosive_扩散范围>()) {
        // One upgrade raises two values, the range and the number of targets, so both bonuses go
        // in a single call and both results are logged.
        weapon->AddSpreadRange(skill->SpreadRangeBonus, skill->SpreadTargetCountBonus);
        Log::Info("扩散 范围{0} 目标{1}", weapon->SpreadRange(), weapon->SpreadTargetCount());
    }
    if (const auto* skill = data.As<AbilityData_Explosive_晕眩>()) {
        weapon->EnableStun(skill->StunChance, skill->StunDuration);
        Log::Info("晕眩 概率{0} 时间{1}", skill->StunChance, skill->StunDuration);
    }
    if (const auto* skill = data.As<AbilityData_Explosive_晕眩时长>()) {
        weapon->AddStunDuration(skill->StunDurationBonus);
        Log::Info("晕眩 时间{0}", weapon->StunDuration());
    }
    if (const auto* skill = data.As<AbilityData_Explosive_晕眩额外伤害>()) {
        // An upgrade of the stun that goes through an enabling call of its own, apart from the
        // chance and duration.
        weapon->EnableStunExtraDamage(skill->StunExtraDamage);
        Log::Info("晕眩额外伤害{0}", weapon->StunExtraDamge());
    }
    if (const auto* skill = data.As<AbilityData_Explosive_重击>()) {
        weapon->EnableSlam(skill->SlamDamage, skill->SlamCount);
        Log::Info("重击 伤害{0} 次数{1}", skill->SlamDamage, skill->SlamCount);
    }
    if (const auto* skill = data.As<AbilityData_Explosive_重击伤害>()) {
        weapon->AddSlamDamage(skill->SlamDamageBonus);
        Log::Info("重击 伤害{0}", weapon->SlamDamage());
    }
    if (const auto* skill = data.As<AbilityData_Explosive_重击数量>()) {
        weapon->AddSlamCount(skill->SlamCountBonus);
        Log::Info("重击 次数{0}", weapon->SlamCount());
    }
    // Skills with the prefix `Explosion_` belong to this hero too: the type `Explosion_巨石` is 207,
    // in the same hundred as the `Explosive_` types 201 to 206.
    if (const auto* skill = data.As<AbilityData_Explosion_巨石>()) {
        weapon->EnableProBullet(skill->ProBulletChance, skill->ProBulletDamageRange);
        Log::Info("巨石 概率{0} 范围{1}", skill->ProBulletChance, skill->ProBulletDamageRange);
    }
    if (const auto* skill = data.As<AbilityData_Explosion_巨石伤害>()) {
        weapon->AddProBulletDamage(skill->ProBulletDamageBonus);
        Log::Info("巨石 伤害{0}", weapon->ProBulletDamage());
    }
    if (const auto* skill = data.As<AbilityData_Explosion_巨石命中数量增伤>()) {
        weapon->AddProBulletHitNumDamageMult(skill->ProBulletHitNumDamageMult);
        // Logs the skill's own factor, not a damage figure, as the text multiplies it by the
        // number of targets hit: a factor of 0.5 is logged as "* 0.5".
        Log::Info("巨石增伤 命中目标数 * {0}", skill->ProBulletHitNumDamageMult);
    }
}
