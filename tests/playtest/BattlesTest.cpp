/*
 * Plays whole battles through a simulated player and checks their outcome. Each test begins a
 * session, optionally with its own seed and frame rate, and lets the player fight on a chosen map;
 * the record that comes back holds the result, kills, waves and a hash of the state. Changes to
 * the tables are made between beginning a session and fighting.
 */
#include "engine/core/Names.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "game/guides/View_TutorialPage.h"
#include "playtest/PlayTest.h"
#include "playtest/Sight.h"

using namespace Engine;
using namespace Playtest;

namespace {

using BattlesTest = PlayTest;

TEST_F(BattlesTest, ANewInstallLeadsThroughTheGuidesToAVictoryThatOutlastsARestart) {
    Session& session = Begin();
    session.Launch();
    ASSERT_TRUE(IsInBattle());
    ASSERT_TRUE(Shown<View_TutorialPage>()->IsWaitDialogue());
    EXPECT_FALSE(Finger::Reach(View_GamePage::Current().BuyBtnObj())) << "A finger cannot get past a dialogue";

    BattlePlayer player(session, {});
    const BattleRecord battle = player.Play();
    EXPECT_TRUE(battle.isWon);
    // Accepts a battle of 95 to 145 seconds.
    EXPECT_NEAR(battle.Seconds(), 120, 25);
    EXPECT_EQ(battle.waves.back().heroLevels, 6) << "The first battle shows both heroes at their best";
    for (const GuideType guide : {GuideType::FirstBuy, GuideType::SecondBuy, GuideType::FirstUpgrade}) {
        EXPECT_TRUE(GameData::IsGuideFinished(guide)) << EnumName(guide);
    }
    player.Leave();

    session.Restart();
    EXPECT_TRUE(IsInMenus());
    EXPECT_EQ(GameData::Level(), 2);
    // Equality shows that the first map's reward was saved and paid exactly once.
    EXPECT_EQ(GameData::Gold(), Tables::Current().map.Data.front().reward_gold);
}

// A third of the silver stands for a newcomer who is slow to spend it, and spends some of it badly.
TEST_F(BattlesTest, TheFirstMapIsWonWithAThirdOfItsSilver) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Session& session = Begin({.seed = seed, .framesPerSecond = 30});
        // Runs before Fight, so the waves are played with the reduced rate.
        for (Area_Entity& wave : Tables::Current().area.Data) wave.coin_rate /= 3;
        EXPECT_TRUE(Fight(session, {.map = 1, .areGuidesFinished = false}).isWon) << "seed " << seed;
    }
}

TEST_F(BattlesTest, TheSeedAloneDecidesTheBattle) {
    const auto hashFor = [&](std::uint64_t seed) {
        return Fight(Begin({.seed = seed, .framesPerSecond = 30}), {.map = 3}).stateHash;
    };
    const std::uint32_t first = hashFor(7);
    EXPECT_NE(hashFor(8), first);
    // Seed 7 is repeated after a battle with seed 8, so state carried over from one session to the
    // next would change the hash.
    EXPECT_EQ(hashFor(7), first);
}

class LoneHeroTest : public PlayTest, public testing::WithParamInterface<RoleType> {};

TEST_P(LoneHeroTest, KillsMonstersAndTakesSkills) {
    const BattleRecord battle =
        Fight(Begin({.framesPerSecond = 30}), {.map = 2, .deck = {GetParam()}}, {.usesDoubleSpeed = true});
    // The deck holds one hero, so no other type may appear among the buildings.
    EXPECT_EQ(BuildingManager::Instance().BuildingDic().Keys(), std::vector{GetParam()});
    EXPECT_GE(battle.kills, 30);
    EXPECT_GE(battle.waves.back().skills, 2);
}

INSTANTIATE_TEST_SUITE_P(Heroes, LoneHeroTest,
                         testing::Values(RoleType::Archer, RoleType::Explosive, RoleType::RollBall, RoleType::Throw,
                                         RoleType::Ice, RoleType::Fire, RoleType::Critical, RoleType::Chain),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
