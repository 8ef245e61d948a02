#pragma once

#include <functional>
#include <vector>

#include "playtest/BattleRecorder.h"
#include "playtest/Player.h"

namespace Playtest {

struct CampaignPlan {
    Habits habits;
    /// The player gives up after losing one map this often. The default outlasts the easing of a lost map.
    int patience = 12;
    /// The program is killed on the victory page of the first map, and of every so many after it.
    int mapsPerRun = 3;
    /// Optional; hears of each battle as it ends.
    std::function<void(const BattleRecord&)> onBattle;
};

struct CampaignRecord {
    std::vector<BattleRecord> battles;
    int guidesFinished = 0;

    int MapsWon() const;
    int Defeats() const { return static_cast<int>(battles.size()) - MapsWon(); }
    /// The largest share of the crystal's full life that one wave of any battle took.
    float LargestWaveLoss() const;
};

/// Launches the program without a save, and plays until the last map is won or the player gives up.
CampaignRecord PlayCampaign(Session& session, const CampaignPlan& plan);

}  // namespace Playtest
