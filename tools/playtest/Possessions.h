#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/GameData.h"

namespace Playtest {

/// What the player has gained at one moment. Playing on may trade one thing for another, but loses nothing.
struct Possessions {
    std::array<int, 2> record{};  ///< The highest map, and the best wave on it.
    std::int64_t wealth = 0;      ///< Gold, and what the enhancements that were bought have cost.
    std::array<int, 5> enhancements{};
    int rewardsClaimed = 0;
    Engine::OrderedMap<int, CardSaveData> cards;
    std::vector<int> deck;
    std::vector<GuideType> guidesFinished;

    static Possessions Now();

    /// A few words for each thing that the player had then, and lacks here.
    std::vector<std::string> LostSince(const Possessions& earlier) const;
};

}  // namespace Playtest
