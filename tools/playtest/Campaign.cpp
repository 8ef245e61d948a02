/*
 * Plays the maps in order from an empty save, one battle a pass, until all are won or too many
 * defeats follow each other. Each pass gets into a battle, plays it, stores its record, and then
 * either restarts the program or leaves through the result page.
 */
#include "playtest/Campaign.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "playtest/BattlePlayer.h"
#include "playtest/MenuPlayer.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {

int CampaignRecord::MapsWon() const { return static_cast<int>(std::ranges::count_if(battles, &BattleRecord::isWon)); }

float CampaignRecord::LargestWaveLoss() const {
    float largest = 0;
    for (const BattleRecord& battle : battles) largest = std::max(largest, battle.LargestWaveLoss());
    return largest;
}

CampaignRecord PlayCampaign(Session& session, const CampaignPlan& plan) {
    if (!SaveStore::Current().Stored().empty()) throw FatalError("a campaign needs a save folder without a save");
    const int mapCount = static_cast<int>(Tables::Current().map.Data.size());
    CampaignRecord record;
    session.Launch();

    for (int defeatsInARow = 0; record.MapsWon() < mapCount && defeatsInARow < plan.patience;) {
        // When a battle is already open, the menus are skipped and it is played at once.
        if (IsInMenus()) MenuPlayer(session, plan.habits).StartNextBattle();
        // With two maps won, map 3 is due, and it stays due after a defeat.
        const int dueMap = record.MapsWon() + 1;
        if (GameData::PlayLevel() != dueMap) {
            session.GiveUp(Fmt("the game has started map {} in place of map {}", GameData::PlayLevel(), dueMap));
        }

        BattlePlayer player(session, plan.habits);
        const BattleRecord& battle = record.battles.emplace_back(player.Play());
        if (plan.onBattle) plan.onBattle(battle);
        defeatsInARow = battle.isWon ? 0 : defeatsInARow + 1;

        // Never after a defeat: a restart forgets how much the lost map has been eased.
        if (battle.isWon && (battle.map - 1) % plan.mapsPerRun == 0) {
            // With mapsPerRun at 3, this follows the wins on maps 1, 4 and 7. The result page is
            // then never answered.
            session.Restart();
        } else {
            player.Leave();
        }
    }
    record.guidesFinished =
        static_cast<int>(std::ranges::count_if(EnumValues<GuideType>(), &GameData::IsGuideFinished));
    return record;
}

}  // namespace Playtest
