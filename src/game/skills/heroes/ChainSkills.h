/*
 * Holds the Chain ability numbers, nearly all of them recorded as properties while the object is
 * built. The one exception is the multiplier of 落雷, a plain member that has to be read from its
 * struct.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Chain_攻击 : AbilityOf<AbilityType::Chain_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Chain_攻击大 : AbilityOf<AbilityType::Chain_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Attack range.
struct AbilityData_Chain_攻击范围 : AbilityOf<AbilityType::Chain_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Combo.
struct AbilityData_Chain_连击 : AbilityOf<AbilityType::Chain_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 0.6F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Ricochet.
struct AbilityData_Chain_弹射 : AbilityOf<AbilityType::Chain_弹射> {
    const PropertyInt BulletPerShotBonus = Record(PropertyType::BulletPerShotBonus, 1);
    // Recorded together with the extra bullet, so taking this step brings both the gain and the
    // attack penalty.
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, -0.2F);
};

/// Lightning strike.
struct AbilityData_Chain_落雷 : AbilityOf<AbilityType::Chain_落雷> {
    const float LightningAtkMult = 1;
};
