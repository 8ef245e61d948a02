#pragma once

#include "engine/core/Names.h"

/// The effect that a skill gives or upgrades: 100 times its hero's `RoleType`, plus the effect's number.
enum class AbilityType {
    None = 0,
    Common_攻击间隔 = 1,  // attack interval

    Archer_攻击 = 101,      // attack
    Archer_攻击范围 = 102,  // attack range
    Archer_流血 = 105,      // bleed
    Archer_连击 = 103,      // combo
    Archer_散射 = 104,      // scatter
    Archer_爆炸 = 106,      // explosion
    Archer_远射 = 107,      // long shot

    Explosive_攻击 = 201,      // attack
    Explosive_攻击范围 = 202,  // attack range
    Explosive_连击 = 203,      // combo
    Explosive_重击 = 206,      // slam
    Explosive_扩散 = 204,      // spread
    Explosive_晕眩 = 205,      // stun
    Explosion_巨石 = 207,      // boulder

    RollBall_攻击 = 301,      // attack
    RollBall_连击 = 303,      // combo
    RollBall_攻击范围 = 305,  // attack range
    RollBall_增程 = 306,      // extended range
    RollBall_击退 = 302,      // knock-back
    RollBall_滚距 = 307,      // roll distance
    RollBall_爆炸 = 304,      // explosion

    Throw_攻击 = 401,      // attack
    Throw_攻击范围 = 402,  // attack range
    Throw_连击 = 403,      // combo
    Throw_场地 = 405,      // burning ground
    Throw_重击 = 404,      // slam
    Throw_弹片 = 406,      // shrapnel

    Ice_攻击 = 501,      // attack
    Ice_攻击范围 = 502,  // attack range
    Ice_冻结 = 503,      // freeze
    Ice_散射 = 504,      // scatter
    Ice_扩散 = 505,      // spread
    Ice_重击 = 506,      // slam

    Fire_攻击 = 601,      // attack
    Fire_攻击范围 = 602,  // attack range
    Fire_连击 = 603,      // combo
    Fire_爆炸 = 604,      // explosion
    Fire_灼烧 = 605,      // burn
    Fire_重击 = 606,      // slam
    Fire_爆炎 = 607,      // flame burst

    Critical_攻击 = 701,    // attack
    Critical_暴击率 = 702,  // critical rate
    Critical_连击 = 703,    // combo
    Critical_收割 = 704,    // harvest
    Critical_斩杀 = 705,    // execute

    Chain_攻击 = 801,      // attack
    Chain_攻击范围 = 802,  // attack range
    Chain_连击 = 803,      // combo
    Chain_弹射 = 804,      // ricochet
    Chain_落雷 = 805,      // lightning strike
};

/// Its names are looked for in each hero's hundred.
template <>
struct Engine::EnumSpan<AbilityType> {
    static constexpr int least = 0;
    static constexpr int most = 899;
};
