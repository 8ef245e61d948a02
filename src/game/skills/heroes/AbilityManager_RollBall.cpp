/*
 * Passes the RollBall hero's own skills to its weapon: knock-back, explosion, slope range and
 * damage by distance rolled. Most steps are one weapon call and a log line. The slope range takes
 * two calls in a fixed order, and it is the one effect with a second branch, for skills of its
 * type that have no step of their own.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/RollBallSkills.h"

using namespace Engine;

void AbilityManager_RollBall::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_RollBall_击退>()) {
        weapon->EnableKnockback(skill->KnockbackChance, skill->KnockbackForce, skill->KnockbackDistance,
                                skill->KnockAwayForce);
        // The two-part force is turned into text first, so that it fills a single place in the
        // message: x 2 and y 5 appear as "(2, 5)".
        Log::Info("击退 概率{0}， 力{1}，距离{2} 击飞力 {3}", skill->KnockbackChance, skill->KnockbackForce,
                  skill->KnockbackDistance, Fmt("({}, {})", skill->KnockAwayForce.x, skill->KnockAwayForce.y));
    }
    if (const auto* skill = data.As<AbilityData_RollBall_击退距离>()) {
        weapon->AddKnockbackDistance(skill->KnockbackForceBonus, skill->KnockbackDistanceBonus);
        Log::Info("击退 力 {0}，距离 {1}", weapon->KnockbackForce(), weapon->KnockbackDistance());
    }
    // The skill carries no values for this step; its class alone switches the effect on, so the
    // pointer is not kept.
    if (data.As<AbilityData_RollBall_击退连击>()) {
        weapon->EnableKnockbackCombo();
        Log::Info("滚筒对同一目标产生2次攻击");
    }
    if (const auto* skill = data.As<AbilityData_RollBall_爆炸>()) {
        weapon->EnableExplosion(skill->ExplosionRange, skill->ExplosionDamage);
        Log::Info("爆炸 范围{0}， 伤害{1}", skill->ExplosionRange, skill->ExplosionDamage);
    }
    if (const auto* skill = data.As<AbilityData_RollBall_爆炸伤害>()) {
        weapon->AddExplosionDamage(skill->ExplosionDamageBonus);
        Log::Info("爆炸 伤害{0}", weapon->ExplosionDamage());
    }
    if (const auto* skill = data.As<AbilityData_RollBall_爆炸额外伤害>()) {
        weapon->EnableExtraExplosion(skill->ExtraExplosionCell, skill->ExtraExplosionDamage);
        Log::Info("爆炸 单元格{0} 额外伤害{1}", weapon->ExtraExplosionCell(), weapon->ExtraExplosionDamage());
    }
    if (const auto* skill = data.As<AbilityData_RollBall_增程>()) {
        // The new cell count must be set before `UpdateAtkCell`, so that the update can take it
        // into account. The penetration count is logged after both calls.
        weapon->SetSlopeRollCellCount(skill->SlopeRollCellCount);
        weapon->UpdateAtkCell();
        Log::Info("斜坡滚距 {0} 伤害次数{1}", skill->SlopeRollCellCount, weapon->PenetrationCount());
    } else if (data.AbilityType() == AbilityType::RollBall_增程) {
        // Reached by other skills of the type `RollBall_增程`. What they change has been written
        // already in the pass over the property records, so there is nothing to call, and the log
        // reads the outcome from the weapon.
        Log::Info("滚距 {0}, 伤害次数{1}", weapon->AtkCell(), weapon->PenetrationCount());
    }
    if (const auto* skill = data.As<AbilityData_RollBall_滚距>()) {
        // The first value caps how many times the damage can rise, the second is the rise per
        // cell.
        weapon->EnablePerCellDamage(skill->MaxCellDamageCount, skill->PerCellDamage);
        Log::Info("滚距 最多提升{0}次， 伤害{1}", skill->MaxCellDamageCount, skill->PerCellDamage);
    }
    if (const auto* skill = data.As<AbilityData_RollBall_滚距伤害>()) {
        weapon->AddCellDamage(skill->PerCellDamageBonus);
        Log::Info("滚距 伤害{0}", weapon->PerCellDamage());
    }
    if (const auto* skill = data.As<AbilityData_RollBall_滚距斜坡>()) {
        weapon->EnableSlopeDamage(skill->SlopeDamage);
        // Shows the weapon's slope damage after the call, not the skill's field.
        Log::Info("滚距 斜坡伤害+{0}", weapon->SlopeDamage());
    }
}
