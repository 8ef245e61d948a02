#pragma once

#include "game/data/RoleType.h"

struct Hero_Entity;

/// A hero type's row of the `Hero` table, or null.
const Hero_Entity* HeroRow(RoleType type);

struct HeroStats {
    float attack = 0;
    float cooldown = 0;  ///< Seconds.

    /// At model level 1, 2 or 3. The factor that the player's card level and enhancements give the
    /// level-1 attack carries over to the higher levels. Any other level gives the table's level 1.
    static HeroStats AtLevel(const Hero_Entity& row, int level);
};
