/*
 * Plays the campaign from the first map with players of different habits, and compares the record
 * of battles with what the game saved and logged. The event log is checked by rebuilding the
 * expected sequence from the battles and matching it line for line. Two kinds of event cannot be
 * predicted from the record alone: guides started by silver, which are checked apart, and the
 * start of a lost last wave, which is looked up in the log.
 */
#include <fstream>
#include <set>

#include "engine/core/Strings.h"
#include "game/data/GameData.h"
#include "playtest/Campaign.h"
#include "playtest/PlayTest.h"
#include "playtest/Possessions.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Playtest;

namespace {

using CampaignTest = PlayTest;
using Events = std::vector<std::string>;

// The log holds one JSON object a line. Only empty lines, such as the one after the final line
// break, are passed over.
Events EventsIn(const std::string& file) {
    Events events;
    for (const std::string_view line : Split(file, '\n')) {
        if (!line.empty()) events.push_back(*SaveValue::FromJson(line).value().Member("event")->As<std::string>());
    }
    return events;
}

// Step 1 of FirstBuy gives "guide:ingame:FirstBuy:step_1:playTime".
void AddGuide(Events& events, std::string_view guide, std::initializer_list<int> steps) {
    for (const int step : steps) events.push_back(Fmt("guide:ingame:{}:step_{}:playTime", guide, step));
}

// Each stage is logged twice, once for each clock, and always in this order.
void AddStage(Events& events, int map, std::size_t wave, std::string_view stage) {
    for (const char* clock : {"playTime", "levelTime"}) {
        events.push_back(Fmt("game:map_{}:area_{}:{}:{}", map, wave, stage, clock));
    }
}

void AddGuidesBefore(Events& events, int map) {
    if (map == 1) AddGuide(events, "FirstBuy", {1, 2, 3, 4, 5});
    if (map == 2) AddGuide(events, "GetNewHero", {1, 2, 3});
    if (map == 3) AddGuide(events, "GetProgressReward", {1, 2, 3, 4, 5});
    // Follows the other guide of map 3, and its steps jump from 4 to 8.
    if (map == 3) AddGuide(events, "FirstEnhance", {1, 2, 3, 4, 8, 9});
    if (map == 5) AddGuide(events, "FifthHero", {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

/// All but the two guides that silver starts. `actual` settles only whether a lost wave's countdown had ended.
Events ExpectedEvents(const CampaignRecord& campaign, const Events& actual) {
    Events events;
    int lastMap = 0;
    for (const BattleRecord& battle : campaign.battles) {
        // Guides come only when the map differs from that of the battle before, so a retry adds
        // none.
        if (std::exchange(lastMap, battle.map) != battle.map) AddGuidesBefore(events, battle.map);
        const std::size_t lastWave = battle.waves.size();
        for (std::size_t wave = 1; wave < lastWave; ++wave) AddStage(events, battle.map, wave, "start");
        // The size of the list so far is the index of the next event in the log. A won battle
        // surely started its last wave; for a lost one the log decides. Winning map 1 in five
        // waves gives 5 guide events, 10 starts and 2 wins, 17 in all. A log that is too short
        // makes at() throw.
        if (battle.isWon || actual.at(events.size()).find(":start:") != std::string::npos) {
            AddStage(events, battle.map, lastWave, "start");
        }
        AddStage(events, battle.map, lastWave, battle.isWon ? "win" : "fail");
    }
    return events;
}

bool IsOfAPurchaseGuide(const std::string& event) {
    return event.starts_with("guide:ingame:SecondBuy") || event.starts_with("guide:ingame:FirstUpgrade");
}

// Silver decides when the two purchase guides run, so their place among the wave events is not
// fixed. Their own order is checked first, then they are taken out of the copied list before the
// rest is compared.
void ExpectEventsInOrder(const CampaignRecord& campaign, Events events) {
    Events purchaseGuides;
    AddGuide(purchaseGuides, "SecondBuy", {1, 2, 3});
    AddGuide(purchaseGuides, "FirstUpgrade", {1, 2, 3});
    const auto firstVictory = std::ranges::find(events, "game:map_1:area_5:win:playTime");
    Events inFirstBattle;
    std::copy_if(events.begin(), firstVictory, std::back_inserter(inFirstBattle), IsOfAPurchaseGuide);
    EXPECT_EQ(inFirstBattle, purchaseGuides);

    // Only events before the first victory are removed. A purchase guide logged later stays in the
    // list and fails the comparison.
    events.erase(std::remove_if(events.begin(), firstVictory, IsOfAPurchaseGuide), firstVictory);
    EXPECT_THAT(events, testing::ContainerEq(ExpectedEvents(campaign, events)));
}

TEST_F(CampaignTest, ASensiblePlayerWinsEveryMapAcrossRestartsAndLeavesItsEventsInOrder) {
    const TempFolder folder;
    Session& session = Begin({.saveFolder = folder.Path(), .framesPerSecond = 30});
    const CampaignRecord campaign = PlayCampaign(session, {.habits = {.usesDoubleSpeed = true}});

    ASSERT_EQ(campaign.MapsWon(), 10);
    EXPECT_LE(campaign.battles.size(), 25U);
    // The fourth battle being on map 4 means that the three before it needed no retry. The
    // assertion on ten maps above ensures that this index exists.
    EXPECT_EQ(campaign.battles[3].map, 4) << "The first three maps are won at once";
    // FirstBuy, SecondBuy, FirstUpgrade, GetNewHero, GetProgressReward, FirstEnhance and
    // FifthHero.
    EXPECT_EQ(campaign.guidesFinished, 7);
    EXPECT_GE(session.Restarts(), 3);

    std::set<int> fielded;
    for (const BattleRecord& battle : campaign.battles) fielded.insert(battle.deck.begin(), battle.deck.end());
    EXPECT_EQ(fielded.size(), 8U) << "Every hero gets into the deck";
    EXPECT_LE(campaign.LargestWaveLoss(), 0.5F) << "A battle is lost over several waves";
    ExpectEventsInOrder(campaign, EventsIn(folder.Read("analytics.jsonl")));
}

TEST_F(CampaignTest, ASaveTruncatedAndOverwrittenInPlaceMidCampaignKeepsAllOfTheProgress) {
    const TempFolder folder;
    Session& session = Begin({.saveFolder = folder.Path(), .framesPerSecond = 30});
    const auto spoil = [&](const BattleRecord& battle) {
        if (!battle.isWon) return;
        if (battle.map == 2) std::filesystem::resize_file(folder / "save.db", 0);
        // Opening for both reading and writing keeps the file's length, so only its first seven
        // bytes are replaced.
        if (battle.map == 5) std::fstream(folder / "save.db", std::ios::in | std::ios::out) << "garbage";
    };
    const CampaignRecord campaign = PlayCampaign(session, {.habits = {.usesDoubleSpeed = true}, .onBattle = spoil});
    ASSERT_EQ(campaign.MapsWon(), 10);

    const Possessions held = Possessions::Now();
    session.Restart();
    // Ten maps won leave the level at 10, not 11, although winning map 1 raises it to 2.
    EXPECT_EQ(GameData::Level(), 10);
    EXPECT_THAT(Possessions::Now().LostSince(held), testing::IsEmpty());
    // The first file set aside is as empty as the truncated save was.
    EXPECT_EQ(folder.Read("save.db.changed-1"), "");
    EXPECT_TRUE(Files::Exists(folder / "save.db.changed-2"));
}

TEST_F(CampaignTest, ANoviceWinsTheFirstThreeMapsAtOnceAndLosesOnlyOverSeveralWaves) {
    Session& session = Begin({.framesPerSecond = 30});
    const CampaignRecord campaign =
        PlayCampaign(session, {.habits = {.usesDoubleSpeed = true, .isNovice = true}, .patience = 1});

    ASSERT_GE(campaign.battles.size(), 3U);
    for (int map = 1; map <= 3; ++map) {
        // Battle index map - 1 matches the map only if no earlier map was retried, so one loss
        // among the first three fails here.
        EXPECT_TRUE(campaign.battles.at(map - 1).isWon) << "map " << map;
    }
    EXPECT_LE(campaign.LargestWaveLoss(), 0.5F);
    EXPECT_EQ(GameData::EnhanceData()[0], 1) << "Only what the guide points at";
}

TEST_F(CampaignTest, APlayerWhoNeverUpgradesIsStoppedHoweverMuchTheMapIsEased) {
    Session& session = Begin({.framesPerSecond = 30});
    const CampaignRecord campaign =
        PlayCampaign(session, {.habits = {.usesDoubleSpeed = true, .upgradesInMenus = false}});

    // The player gets past the early maps but not through all ten, even with the difficulty down
    // at 0.5.
    EXPECT_THAT(campaign.MapsWon(), testing::AllOf(testing::Ge(3), testing::Le(9)));
    EXPECT_FLOAT_EQ(GameData::GlobalDifficulty(), 0.5F);
    EXPECT_EQ(GameData::EnhanceData()[0], 1) << "Only what the guide insists on";
}

}  // namespace
