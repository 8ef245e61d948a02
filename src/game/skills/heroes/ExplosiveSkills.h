/*
 * Holds the Explosive ability numbers. Attack, range and combo steps record properties; spread,
 * stun, slam and boulder steps carry plain constants for code that knows the concrete struct. In
 * those families a base step comes with separate steps that hold its bonuses.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack.
struct AbilityData_Explosive_攻击 : AbilityOf<AbilityType::Explosive_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 0.6F);
};

/// Attack, large.
struct AbilityData_Explosive_攻击大 : AbilityOf<AbilityType::Explosive_攻击> {
    const PropertyFloat AtkMult = Record(PropertyType::AtkMult, 1.0F);
};

/// Attack range.
struct AbilityData_Explosive_攻击范围 : AbilityOf<AbilityType::Explosive_攻击范围> {
    const PropertyInt AtkCellBonus = Record(PropertyType::AtkCellBonus, 1);
};

/// Combo.
struct AbilityData_Explosive_连击 : AbilityOf<AbilityType::Explosive_连击> {
    const PropertyFloat ComboChance = Record(PropertyType::ComboChance, 0.6F);
    const PropertyInt AttackTimesBonus = Record(PropertyType::AttackTimesBonus, 1);
};

/// Spread.
struct AbilityData_Explosive_扩散 : AbilityOf<AbilityType::Explosive_扩散> {
    const float SpreadChance = 1;
    const float SpreadDamage = 0.3F;
    const float SpreadRange = 2;
    // With the bonuses of 扩散范围, range and target count both go from 2 to a sum of 4.
    const int SpreadTargetCount = 2;
};

/// Spread damage.
struct AbilityData_Explosive_扩散伤害 : AbilityOf<AbilityType::Explosive_扩散> {
    const float SpreadDamageBonus = 0.3F;
};

/// Spread range.
struct AbilityData_Explosive_扩散范围 : AbilityOf<AbilityType::Explosive_扩散> {
    const float SpreadRangeBonus = 2;
    const int SpreadTargetCountBonus = 2;
};

/// Stun.
struct AbilityData_Explosive_晕眩 : AbilityOf<AbilityType::Explosive_晕眩> {
    const float StunChance = 0.1F;
    const float StunDuration = 0.5F;
};

/// Stun duration.
struct AbilityData_Explosive_晕眩时长 : AbilityOf<AbilityType::Explosive_晕眩> {
    // Lengthens the stun, 0.5 and 0.5 making 1.0; no step in this family adds to StunChance.
    const float StunDurationBonus = 0.5F;
};

/// Stun extra damage.
struct AbilityData_Explosive_晕眩额外伤害 : AbilityOf<AbilityType::Explosive_晕眩> {
    const float StunExtraDamage = 0.7F;
};

/// Slam.
struct AbilityData_Explosive_重击 : AbilityOf<AbilityType::Explosive_重击> {
    const float SlamDamage = 1.2F;
    const int SlamCount = 1;
};

/// Slam damage.
struct AbilityData_Explosive_重击伤害 : AbilityOf<AbilityType::Explosive_重击> {
    // As large as the base SlamDamage, so base and one bonus sum to 2.4.
    const float SlamDamageBonus = 1.2F;
};

/// Slam count.
struct AbilityData_Explosive_重击数量 : AbilityOf<AbilityType::Explosive_重击> {
    const int SlamCountBonus = 1;
};

/// Boulder.
struct AbilityData_Explosion_巨石 : AbilityOf<AbilityType::Explosion_巨石> {
    // The boulder structs and their AbilityType use the prefix Explosion_, so a search for
    // Explosive_ misses them.
    const float ProBulletChance = 0.5F;
    const float ProBulletDamageRange = 4;
};

/// Boulder damage.
struct AbilityData_Explosion_巨石伤害 : AbilityOf<AbilityType::Explosion_巨石> {
    // The boulder step has a chance and a range but no damage number, so this bonus has no base
    // value in its own family.
    const float ProBulletDamageBonus = 0.6F;
};

/// Boulder damage per target hit.
struct AbilityData_Explosion_巨石命中数量增伤 : AbilityOf<AbilityType::Explosion_巨石> {
    const float ProBulletHitNumDamageMult = 0.1F;
};
