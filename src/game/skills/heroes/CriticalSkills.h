/*
 * Holds the Critical ability numbers. Attack, critical and combo values are recorded as
 * properties, while the harvest and execute rates are plain members to be read from their structs.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Critical_攻击 : AbilityOf<AbilityType::Critical_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Critical_攻击大 : AbilityOf<AbilityType::Critical_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Critical rate.
struct AbilityData_Critical_暴击率 : AbilityOf<AbilityType::Critical_暴击率> {
    const PropertyFloat CriticalRate = Record(PropertyType::CriticalRate, 0.5F);
    // A factor, not a chance: in BulletBehavior_Base::IsCritHit a weapon rate of 2.0 turns a hit
    // of 10 into 20.
    const PropertyFloat CriricalDamageRate = Record(PropertyType::CriticalDamageRate, 2.0F);
};

/// Combo.
struct AbilityData_Critical_连击 : AbilityOf<AbilityType::Critical_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 0.6F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Harvest.
struct AbilityData_Critical_收割 : AbilityOf<AbilityType::Critical_收割> {
    const float MowDownHpRate = 0.3F;
    const float MowDownDamageRate = 1.5F;
};

/// Execute.
struct AbilityData_Critical_斩杀 : AbilityOf<AbilityType::Critical_斩杀> {
    const float SlayHpRate = 0.05F;
};
