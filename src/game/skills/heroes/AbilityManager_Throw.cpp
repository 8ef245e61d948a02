/*
 * Turns one Throw ability into calls on the weapon. The branches are separate tests of the
 * concrete struct, since several structs share an AbilityType. Data that matches none of them
 * passes through with no effect here, as 攻击 and 连击 do; their numbers are recorded as properties
 * instead.
 */
#include "game/skills/HeroAbilityManagers.h"
#include "game/skills/heroes/ThrowSkills.h"

using namespace Engine;

void AbilityManager_Throw::ApplyHeroStep(const AbilityData& data) {
    if (const auto* skill = data.As<AbilityData_Throw_重击>()) {
        weapon->EnableSlam(skill->SlamDamage, skill->SlamCount);
        Log::Info("重击 伤害{0} 次数{1}", skill->SlamDamage, skill->SlamCount);
    }
    // The log reads the value back from the weapon after the change, so it shows the new total;
    // the flame and shrapnel bonus logs show just the step's own number.
    if (const auto* skill = data.As<AbilityData_Throw_重击伤害>()) {
        weapon->AddSlamDamage(skill->SlamDamageBonus);
        Log::Info("重击 伤害{0}", weapon->SlamDamage());
    }
    if (const auto* skill = data.As<AbilityData_Throw_重击数量>()) {
        weapon->AddSlamCount(skill->SlamCountBonus);
        Log::Info("重击 次数{0}", weapon->SlamCount());
    }
    if (const auto* skill = data.As<AbilityData_Throw_场地>()) {
        // The struct declares FlameTime before FlameDamage, but this call takes damage first. All
        // four are floats, so a swap would compile and pass 3 as damage and 1 as time.
        weapon->EnableBurn(skill->FlameChance, skill->FlameDamage, skill->FlameTime, skill->FlameInterval);
        Log::Info("点燃 概率{0} 伤害{1} 时间{2} 间隔{3}", skill->FlameChance, skill->FlameDamage, skill->FlameTime,
                  skill->FlameInterval);
    }
    if (const auto* skill = data.As<AbilityData_Throw_场地伤害>()) {
        weapon->AddFlameDamage(skill->FlameDamageBonus);
        Log::Info("点燃 伤害+{0}", skill->FlameDamageBonus);
    }
    if (const auto* skill = data.As<AbilityData_Throw_场地时间>()) {
        weapon->AddFlameTime(skill->FlameTimeBonus, skill->FlameDamageMult);
        Log::Info("点燃 时间+{0} 伤害*{1}", skill->FlameTimeBonus, skill->FlameDamageMult);
    }
    if (const auto* skill = data.As<AbilityData_Throw_弹片>()) {
        weapon->EnableSubDamage(skill->SubDamageCount, skill->SubDamage);
        Log::Info("弹片 次数{0} 伤害{1}", skill->SubDamageCount, skill->SubDamage);
    }
    if (const auto* skill = data.As<AbilityData_Throw_弹片集中>()) {
        weapon->SetSubFocusDamage(skill->SubFocusDamage);
        Log::Info("弹片 集中伤害{0}", skill->SubFocusDamage);
    }
    if (const auto* skill = data.As<AbilityData_Throw_弹片伤害>()) {
        weapon->AddSubDamage(skill->SubDamageBonus);
        Log::Info("弹片 伤害+{0}", skill->SubDamageBonus);
    }
}
