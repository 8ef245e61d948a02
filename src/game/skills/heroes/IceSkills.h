/*
 * Holds the Ice ability numbers. Attack, range and scatter steps record properties; freeze, spread
 * and slam steps carry plain constants. Bonus steps hold just their own increment, so the base
 * number has to come from the first step of the family.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Ice_攻击 : AbilityOf<AbilityType::Ice_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Ice_攻击大 : AbilityOf<AbilityType::Ice_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Attack range.
struct AbilityData_Ice_攻击范围 : AbilityOf<AbilityType::Ice_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Freeze.
struct AbilityData_Ice_冻结 : AbilityOf<AbilityType::Ice_冻结> {
    const float FreezeChance = 0.15F;
    const float FreezeDuration = 0.5F;
};

/// Freeze damage.
struct AbilityData_Ice_冻结伤害 : AbilityOf<AbilityType::Ice_冻结> {
    // Damage comes with this step: 冻结 itself holds just a chance and a duration.
    const float FreezeDamage = 2;
};

/// Freeze time.
struct AbilityData_Ice_冻结时间 : AbilityOf<AbilityType::Ice_冻结> {
    const float FreezeDurationBonus = 0.5F;
};

/// Scatter.
struct AbilityData_Ice_散射 : AbilityOf<AbilityType::Ice_散射> {
    const PropertyFloat ScatterChance = Record(PropertyType::ScatterChance, 1.1F);
    // The attack penalty comes with the extra bullet; 散射攻击力 records the opposite 0.2, so the two
    // sum to 0.
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, -0.2F);
    const PropertyInt BulletPerShotBonus = Record(PropertyType::BulletPerShotBonus, 1);
};

/// Scatter attack power.
struct AbilityData_Ice_散射攻击力 : AbilityOf<AbilityType::Ice_散射> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.2F);
};

/// Scatter count.
struct AbilityData_Ice_散射数量 : AbilityOf<AbilityType::Ice_散射> {
    const PropertyInt BulletPerShotBonus = Record(PropertyType::BulletPerShotBonus, 1);
};

/// Spread.
struct AbilityData_Ice_扩散 : AbilityOf<AbilityType::Ice_扩散> {
    const float SpreadDamage = 0.3F;
    // This spread has no chance and no target count, unlike the Explosive one, and with 扩散范围 its
    // range sums to 3.
    const float SpreadRange = 1.5F;
};

/// Spread damage.
struct AbilityData_Ice_扩散伤害 : AbilityOf<AbilityType::Ice_扩散> {
    const float SpreadDamageBonus = 0.3F;
};

/// Spread range.
struct AbilityData_Ice_扩散范围 : AbilityOf<AbilityType::Ice_扩散> {
    const float SpreadRangeBonus = 1.5F;
};

/// Slam.
struct AbilityData_Ice_重击 : AbilityOf<AbilityType::Ice_重击> {
    // Has no SlamCount beside it, unlike the Explosive, Fire and Throw slams.
    const float SlamDamage = 1.5F;
};

/// Slam damage.
struct AbilityData_Ice_重击伤害 : AbilityOf<AbilityType::Ice_重击> {
    const float SlamDamageBonus = 1.5F;
};

/// Slam slow.
struct AbilityData_Ice_重击减速 : AbilityOf<AbilityType::Ice_重击> {
    const float FrostDurationBonus = 1;
};
