/*
 * Holds the fixed numbers of the Archer abilities, one struct for each step. A value passed
 * through Record is tied to a PropertyType while the object is built; a plain constant reaches no
 * property that way and has to be read from the concrete struct. Steps of one family share an
 * AbilityType, so that type alone doesn't identify a step. The members are const, so a built
 * object can't be altered or assigned over.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Archer_攻击 : AbilityOf<AbilityType::Archer_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Archer_攻击大 : AbilityOf<AbilityType::Archer_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Attack range.
struct AbilityData_Archer_攻击范围 : AbilityOf<AbilityType::Archer_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Combo.
struct AbilityData_Archer_连击 : AbilityOf<AbilityType::Archer_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 1.0F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Combo count.
struct AbilityData_Archer_连击次数 : AbilityOf<AbilityType::Archer_连击> {
    // Records no ComboChance: the chance of 1.0 is recorded by 连击 alone.
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Combo count, large.
struct AbilityData_Archer_连击次数大 : AbilityOf<AbilityType::Archer_连击> {
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 2);
};

/// Combo extra damage.
struct AbilityData_Archer_连击额外伤害 : AbilityOf<AbilityType::Archer_连击> {
    const float ComboExtraDamageMult = 1;
    const float ComboExtraDamageDuration = 0.5F;
};

/// Scatter.
struct AbilityData_Archer_散射 : AbilityOf<AbilityType::Archer_散射> {
    const PropertyFloat ScatterChance = Record(PropertyType::ScatterChance, 1.0F);
    const PropertyInt BulletPerShotBonus = Record(PropertyType::BulletPerShotBonus, 1);
    // A negative number that goes with the extra bullet: the step trades attack for count.
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, -0.2F);
};

/// Scatter damage.
struct AbilityData_Archer_散射伤害 : AbilityOf<AbilityType::Archer_散射> {
    // Equal and opposite to the -0.2 of 散射, so the two sum to 0.
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.2F);
};

/// Scatter count.
struct AbilityData_Archer_散射数量 : AbilityOf<AbilityType::Archer_散射> {
    const PropertyInt BulletPerShotBonus = Record(PropertyType::BulletPerShotBonus, 1);
};

/// Scatter count, large.
struct AbilityData_Archer_散射数量大 : AbilityOf<AbilityType::Archer_散射> {
    const PropertyInt BulletPerShotBonus = Record(PropertyType::BulletPerShotBonus, 2);
};

/// Bleed. Changes nothing.
struct AbilityData_Archer_流血 : AbilityOf<AbilityType::Archer_流血> {
    const float BloodChance = 0.2F;
};

/// Explosion.
struct AbilityData_Archer_爆炸 : AbilityOf<AbilityType::Archer_爆炸> {
    const float ExplosionChance = 0.3F;
    const float ExplosionDamage = 0.8F;
    const float ExplosionRange = 1;
};

/// Explosion damage.
struct AbilityData_Archer_爆炸伤害 : AbilityOf<AbilityType::Archer_爆炸> {
    // Larger than the base it goes with: 0.8 and 1 sum to 1.8.
    const float ExplosionDamageBonus = 1;
};

/// Explosion range.
struct AbilityData_Archer_爆炸范围 : AbilityOf<AbilityType::Archer_爆炸> {
    const float ExplosionRangeBonus = 1;
};

/// Long shot.
struct AbilityData_Archer_远射 : AbilityOf<AbilityType::Archer_远射> {
    const float LongRangeDamageMult = 0.25F;
};

/// Long-shot attack range.
struct AbilityData_Archer_远射攻击范围 : AbilityOf<AbilityType::Archer_远射> {
    // Recorded under 远射, so AtkCellBonus has two sources in this family of skills, this one and
    // 攻击范围.
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Long-shot extra damage.
struct AbilityData_Archer_远射额外伤害 : AbilityOf<AbilityType::Archer_远射> {
    // The same member name and value as in 远射, but an unrelated struct: a test for one type
    // doesn't find the other.
    const float LongRangeDamageMult = 0.25F;
};
