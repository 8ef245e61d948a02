/*
 * Holds the RollBall ability numbers, recorded properties for attack, range, combo and
 * penetration, and plain constants for knock-back, explosion and roll distance. 击退连击 holds no
 * numbers at all: its type is the whole message, so it has to be found by testing for the struct.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_RollBall_攻击 : AbilityOf<AbilityType::RollBall_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_RollBall_攻击大 : AbilityOf<AbilityType::RollBall_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Knock-back.
struct AbilityData_RollBall_击退 : AbilityOf<AbilityType::RollBall_击退> {
    const float KnockbackChance = 0.15F;
    const float KnockbackDistance = 1;
    const float KnockbackForce = 0.3F;
    // Two components, x 40 and y 20, which is why this header needs the engine's Math.h.
    const Engine::Vec2 KnockAwayForce{40, 20};
};

/// Knock-back distance.
struct AbilityData_RollBall_击退距离 : AbilityOf<AbilityType::RollBall_击退> {
    // Distance and force are raised in one step: 1 goes to 2 and 0.3 to 0.6 when summed with 击退.
    const float KnockbackDistanceBonus = 1;
    const float KnockbackForceBonus = 0.3F;
};

/// Knock-back combo.
struct AbilityData_RollBall_击退连击 : AbilityOf<AbilityType::RollBall_击退> {};

/// Combo.
struct AbilityData_RollBall_连击 : AbilityOf<AbilityType::RollBall_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 0.6F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Explosion.
struct AbilityData_RollBall_爆炸 : AbilityOf<AbilityType::RollBall_爆炸> {
    const float ExplosionRange = 2;
    const float ExplosionDamage = 2.5F;
};

/// Explosion damage.
struct AbilityData_RollBall_爆炸伤害 : AbilityOf<AbilityType::RollBall_爆炸> {
    // Doubles the base when summed: 2.5 and 2.5 make 5.
    const float ExplosionDamageBonus = 2.5F;
};

/// Explosion extra damage.
struct AbilityData_RollBall_爆炸额外伤害 : AbilityOf<AbilityType::RollBall_爆炸> {
    const int ExtraExplosionCell = 3;
    const float ExtraExplosionDamage = 5;
};

/// Attack range.
struct AbilityData_RollBall_攻击范围 : AbilityOf<AbilityType::RollBall_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Extended range.
struct AbilityData_RollBall_增程 : AbilityOf<AbilityType::RollBall_增程> {
    // A plain member beside a recorded one: the penetration reaches the properties, but this count
    // has to be read from the struct.
    const int SlopeRollCellCount = 2;
    const PropertyInt PenetrationBonus = Record(PropertyType::PenetrationBonus, 3);
};

/// Extended-range hit count.
struct AbilityData_RollBall_增程伤害次数 : AbilityOf<AbilityType::RollBall_增程> {
    const PropertyInt PenetrationBonus = Record(PropertyType::PenetrationBonus, 3);
};

/// Extended roll distance.
struct AbilityData_RollBall_增程滚距 : AbilityOf<AbilityType::RollBall_增程> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
    // Smaller than the 3 of the other two steps in this family; all three together sum to 7.
    const PropertyInt PenetrationBonus = Record(PropertyType::PenetrationBonus, 1);
};

/// Roll distance.
struct AbilityData_RollBall_滚距 : AbilityOf<AbilityType::RollBall_滚距> {
    // Caps the count that PerCellDamage goes with: 8 times 0.2 is 1.6, or 3.2 with the bonus of
    // 滚距伤害.
    const int MaxCellDamageCount = 8;
    const float PerCellDamage = 0.2F;
};

/// Roll-distance damage.
struct AbilityData_RollBall_滚距伤害 : AbilityOf<AbilityType::RollBall_滚距> {
    const float PerCellDamageBonus = 0.2F;
};

/// Roll slope.
struct AbilityData_RollBall_滚距斜坡 : AbilityOf<AbilityType::RollBall_滚距> {
    const float SlopeDamage = 2;
};
