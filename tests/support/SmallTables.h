#pragma once

#include "game/data/Tables.h"

/// Tables of round numbers, so that tuning the game's own breaks no test of a rule. They hold all but `Skill`,
/// which is a catalogue rather than tuning.
namespace SmallTables {

/// Rows of `Enemy`. Both have 1 of everything, so that a factor on a value is that value.
inline constexpr int Monster = 1;
inline constexpr int Boss = 2;

Tables Make();

}  // namespace SmallTables
