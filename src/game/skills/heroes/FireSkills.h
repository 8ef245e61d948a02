/*
 * Holds the Fire ability numbers. Attack, range, combo and part of the flame-burst family are
 * recorded as properties; explosion, burn and slam are plain constants. A family can mix both
 * kinds, so reading recorded properties alone doesn't give the full effect of 爆炎.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Fire_攻击 : AbilityOf<AbilityType::Fire_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Fire_攻击大 : AbilityOf<AbilityType::Fire_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Attack range.
struct AbilityData_Fire_攻击范围 : AbilityOf<AbilityType::Fire_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Combo. Changes nothing: the flamethrower makes no combo roll.
struct AbilityData_Fire_连击 : AbilityOf<AbilityType::Fire_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 0.6F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Explosion.
struct AbilityData_Fire_爆炸 : AbilityOf<AbilityType::Fire_爆炸> {
    const float ExplosionChance = 0.3F;
    const float ExplosionDamage = 0.3F;
    // An int, as is its bonus, while the Archer's ExplosionRange is a float. Base and one bonus
    // sum to 4.
    const int ExplosionRange = 2;
};

/// Explosion damage.
struct AbilityData_Fire_爆炸伤害 : AbilityOf<AbilityType::Fire_爆炸> {
    const float ExplosionDamageBonus = 0.3F;
};

/// Explosion range.
struct AbilityData_Fire_爆炸范围 : AbilityOf<AbilityType::Fire_爆炸> {
    const int ExplosionRangeBonus = 2;
};

/// Burn.
struct AbilityData_Fire_灼烧 : AbilityOf<AbilityType::Fire_灼烧> {
    const float BurnDamage = 0.6F;
    // Three times at an interval of 0.5 come to 1.5 in all, counting one interval for each.
    const int DamageTimes = 3;
    const float DamageInterval = 0.5F;
};

/// Burn damage.
struct AbilityData_Fire_灼烧伤害 : AbilityOf<AbilityType::Fire_灼烧> {
    // Matches the base BurnDamage, so the two sum to 1.2.
    const float BurnDamageBonus = 0.6F;
};

/// Burn stacks. Changes nothing.
struct AbilityData_Fire_灼烧层数 : AbilityOf<AbilityType::Fire_灼烧> {
    const int BurnStack = 2;
};

/// Slam.
struct AbilityData_Fire_重击 : AbilityOf<AbilityType::Fire_重击> {
    const float SlamDamage = 2;
    const int SlamCount = 1;
};

/// Slam damage.
struct AbilityData_Fire_重击伤害 : AbilityOf<AbilityType::Fire_重击> {
    const float SlamDamageBonus = 2;
};

/// Slam count.
struct AbilityData_Fire_重击数量 : AbilityOf<AbilityType::Fire_重击> {
    const int SlamCountBonus = 1;
};

/// Flame burst.
struct AbilityData_Fire_爆炎 : AbilityOf<AbilityType::Fire_爆炎> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
    const PropertyInt PenetrationBonus = Record(PropertyType::PenetrationBonus, 3);
};

/// Flame-burst count.
struct AbilityData_Fire_爆炎次数 : AbilityOf<AbilityType::Fire_爆炎> {
    // Adds penetration alone: with the 3 of 爆炎 the sum is 6, while AtkCellBonus stays at the 1
    // recorded there.
    const PropertyInt PenetrationBonus = Record(PropertyType::PenetrationBonus, 3);
};

/// Flame-burst extra damage.
struct AbilityData_Fire_爆炎额外伤害 : AbilityOf<AbilityType::Fire_爆炎> {
    // These members have the same names as those of the Archer's 连击额外伤害 but other values, 0.8 and
    // 0.3, and belong to 爆炎 here.
    const float ComboExtraDamageMult = 0.8F;
    const float ComboExtraDamageDuration = 0.3F;
};
