/*
 * Holds the Throw ability numbers. Attack, range and combo are recorded as properties, while slam,
 * burning ground and shrapnel are plain constants that AbilityManager_Throw::ApplyHeroStep reads
 * from the concrete struct and hands to the weapon. Renaming or retyping one of those members
 * therefore affects that method too.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Throw_攻击 : AbilityOf<AbilityType::Throw_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Throw_攻击大 : AbilityOf<AbilityType::Throw_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Attack range.
struct AbilityData_Throw_攻击范围 : AbilityOf<AbilityType::Throw_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Combo.
struct AbilityData_Throw_连击 : AbilityOf<AbilityType::Throw_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 1.0F);
    // The extra attack comes at a price in AtkMult; 连击伤害 records the opposite 0.2, so the two sum
    // to 0.
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, -0.2F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Combo damage.
struct AbilityData_Throw_连击伤害 : AbilityOf<AbilityType::Throw_连击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.2F);
};

/// Combo count.
struct AbilityData_Throw_连击次数 : AbilityOf<AbilityType::Throw_连击> {
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Converge. Changes nothing.
struct AbilityData_Throw_聚合 : AbilityOf<AbilityType::Throw_重击> {
    const float DamageRangeMult = 0.5F;
};

/// Slam.
struct AbilityData_Throw_重击 : AbilityOf<AbilityType::Throw_重击> {
    const float SlamDamage = 1.2F;
    // An int, passed after the damage to EnableSlam; one 重击数量 step brings the sum to 2.
    const int SlamCount = 1;
};

/// Slam damage.
struct AbilityData_Throw_重击伤害 : AbilityOf<AbilityType::Throw_重击> {
    const float SlamDamageBonus = 1.2F;
};

/// Slam count.
struct AbilityData_Throw_重击数量 : AbilityOf<AbilityType::Throw_重击> {
    const int SlamCountBonus = 1;
};

/// Burning ground.
struct AbilityData_Throw_场地 : AbilityOf<AbilityType::Throw_场地> {
    const float FlameChance = 0.6F;
    const float FlameTime = 3;
    const float FlameDamage = 1;
    // A FlameTime of 3 holds six of these intervals; with the 2.5 of 场地时间 the 5.5 holds eleven.
    const float FlameInterval = 0.5F;
};

/// Burning-ground damage.
struct AbilityData_Throw_场地伤害 : AbilityOf<AbilityType::Throw_场地> {
    const float FlameDamageBonus = 1;
};

/// Burning-ground time.
struct AbilityData_Throw_场地时间 : AbilityOf<AbilityType::Throw_场地> {
    // A factor, not an addend, passed along with the longer time in one call.
    const float FlameDamageMult = 2;
    const float FlameTimeBonus = 2.5F;
};

/// Shrapnel.
struct AbilityData_Throw_弹片 : AbilityOf<AbilityType::Throw_弹片> {
    // The count is the first argument of EnableSubDamage, whereas EnableSlam takes its damage
    // first.
    const int SubDamageCount = 4;
    const float SubDamage = 0.6F;
};

/// Shrapnel damage.
struct AbilityData_Throw_弹片伤害 : AbilityOf<AbilityType::Throw_弹片> {
    const float SubDamageBonus = 0.6F;
};

/// Shrapnel focus.
struct AbilityData_Throw_弹片集中 : AbilityOf<AbilityType::Throw_弹片> {
    // A value of its own, handed over through a setter and not through the call that 弹片伤害 uses.
    const float SubFocusDamage = 0.3F;
};
