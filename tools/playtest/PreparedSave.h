#pragma once

#include <vector>

#include "game/data/RoleType.h"

namespace Playtest {

class Session;

/// Where a player stands who has come as far as a map.
struct Progress {
    int map = 1;
    /// One to four heroes, unlocked by then or not. Empty: the deck that the game gives.
    std::vector<RoleType> deck;
    /// Whether the gold and the cards that the earlier maps gave have been spent.
    bool isUpgraded = true;
    bool areGuidesFinished = true;
};

/// Brings the save of a run that has no scene yet up to that point, as if each earlier map had been won once.
/// Progress that the save has already is kept. It is a `FatalError` when the tables lack the map or a hero.
void PrepareSave(const Progress& progress);

/// Prepares the save and opens the map's battle, without the loading bar or the menus.
void OpenBattle(Session& session, const Progress& progress);

}  // namespace Playtest
