#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"

enum class BuffType {
    None = 0,
    Blood = 1,
    Burn = 3,
    Frost = 4,
    Frost_Big = 5,
    Freeze = 6,
    Knockback = 7,
    Stun = 8,
    ArcherComboDamage = 9,
    FireComonDamage = 10,
};

/// Stops a monster where it stands.
constexpr bool IsHold(BuffType type) {
    return type == BuffType::Freeze || type == BuffType::Knockback || type == BuffType::Stun;
}

constexpr bool IsSlow(BuffType type) { return type == BuffType::Frost || type == BuffType::Frost_Big; }

/// One kind of status effect. There is a single asset per kind: weapons write their skills' numbers into
/// it, the last write wins, and effects that are already running read it live.
///
/// Content sets the type and the visuals. Each visual is optional, has a name of its own and a `Cue` on its
/// root, and is instantiated under the monster's model at the first application.
struct BuffData {
    BuffType buffType = BuffType::None;
    Engine::Template Cue_LoopBuff;        ///< Played at the start and stopped at the end; must then show nothing.
    Engine::Template Cue_DamageBuff;      ///< Played at the monster's feet with the damage of each tick.
    Engine::Template Cue_CritDamageBuff;  ///< Never played.

    float duration = 10;      ///< Seconds that an effect without ticks lasts; half of it on a boss.
    float damagePerTime = 5;  ///< Of one tick. A freeze deals it once, when it ends.
    int damageTimes = 10;
    float damgeInterval = 0.5F;  ///< Seconds before each tick.
    float criticalRate = 0;
    float criticalDamageRate = 1;
    float slowDownRatio = 0.5F;  ///< The speed factor of a slow.
    float chance = -1;           ///< That an application takes hold; 0 or less is always.

    /// Makes it an effect that deals no damage and simply lasts.
    void SetTimed(float seconds, float holdChance = -1) {
        damagePerTime = -1;
        damageTimes = -1;
        damgeInterval = -1;
        duration = seconds;
        chance = holdChance;
    }
};

struct BuffData_Frost : BuffData {
    Engine::Template Cue_LoopBuff_Weak;  ///< Never shown.
};

/// Handles to assets of the `BuffDataManager`.
using BuffList = std::vector<Engine::Ref<BuffData>>;
