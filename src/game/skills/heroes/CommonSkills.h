/*
 * Two sizes of cooldown change, -0.2 and -0.4, recorded under one AbilityType; the negative sign
 * makes them reductions.
 */
#pragma once

#include "game/skills/AbilityData.h"

/// Attack interval.
struct AbilityData_Common_攻击间隔 : AbilityOf<AbilityType::Common_攻击间隔> {
    const PropertyFloat CooldownMult = Record(PropertyType::CooldownMult, -0.2F);
};

/// Attack interval, large.
struct AbilityData_Common_攻击间隔大 : AbilityOf<AbilityType::Common_攻击间隔> {
    const PropertyFloat CooldownMult = Record(PropertyType::CooldownMult, -0.4F);
};
