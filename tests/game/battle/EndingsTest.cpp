/*
 * Plays battles to a victory, a defeat or a quit, and checks what is then paid, saved, reported
 * and shown. A test sets up progress and tables, opens the game, drives the waves and ends the
 * battle through the helpers or the LevelManager. Where the saved result matters, RestartGame
 * comes before GameData is read, so that the values have survived a restart. The recorders for
 * analytics and publisher notices belong to the EndingsTest fixture, while the crystal and
 * first-start tests run on the plain BattleTest.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/Publisher.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/data/SaveNotice.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "support/BattleTest.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Four quick waves of one harmless, motionless monster each.
class EndingsTest : public BattleTest {
protected:
    EndingsTest() {
        Tables::Current().area.Data[0].area_cd = 1;
        Tables::Current().area.Data[0].speed_rate = 0;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // with the failure recorded.
    void RunToWave(int wave) {
        ASSERT_TRUE(RunUntil([&] { return Spawner().CurrentWave == wave; }));
    }

    // The condition does the work here: on each check it kills whatever stands in the field, then
    // looks for the win page. One sweep would not do, as later waves bring monsters that must die
    // too.
    void Win() {
        ASSERT_TRUE(RunUntil([] {
            for (const auto& monster : Spawner().enemies) monster->OnDeath();
            return IsOpen<View_SettlementWinPage>();
        }));
    }

    // The home button sits on the page that the stop button opens, so the two taps cannot change
    // places.
    void Quit() {
        TapOn(*Hud().m_btnStop);
        TapOn(*PageOf<View_SettingPage>().m_btnHome);
    }

    // Needs at least two recorded events, since it counts back from the end of the list.
    std::vector<std::string> LastEvents() const { return {analytics.names.end() - 2, analytics.names.end()}; }

    // Both recorders are in place before the fixture's constructor body runs, and so before a test
    // can open the game. That is how the start of the map gets into their lists.
    RecordingAnalytics& analytics = Analytics::Use<RecordingAnalytics>();
    RecordingPublisher& publisher = Publisher::Use<RecordingPublisher>();
};

TEST_F(EndingsTest, AVictoryPaysTheRewardUnlocksTheNextMapAndLeadsToTheMenu) {
    ReachMap(2);
    OpenGame();
    TapOn(*Hud().m_btnTimeSpeed);
    Win();
    // The battle is already won, so neither call may have an effect. A second ending would show up
    // as a third notice, as more than ten events, or as gold other than 200 after the restart.
    LevelManager::Instance().OnLevelFail();
    LevelManager::Instance().OnLevelWin();

    // The tap had doubled the speed, and the victory must bring it back to normal.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PageOf<View_SettlementWinPage>().m_txtCoinNum->GetText(), "200");
    EXPECT_THAT(publisher.notices, ElementsAre("started map 2", "won map 2 at wave 4"));
    EXPECT_EQ(analytics.names.front(), "game:map_2:area_1:start:playTime");
    EXPECT_EQ(analytics.names.size(), 10U);
    EXPECT_THAT(LastEvents(), ElementsAre("game:map_2:area_4:win:playTime", "game:map_2:area_4:win:levelTime"));

    // Three seconds pass without a tap, to show that the battle scene waits for the button and
    // does not leave by itself.
    Run(3);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    TapOn(*PageOf<View_SettlementWinPage>().m_btnContinue);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 1));
    RestartGame();
    EXPECT_EQ(GameData::Gold(), 200);
    EXPECT_EQ(GameData::Level(), 3);
}

TEST_F(EndingsTest, AnOlderMapPaysAgainButUnlocksNothing) {
    ReachMap(3);
    // Map 3 stays the furthest one reached while map 1 is the one played. The win then pays the
    // 100 of map 1, and the level must stay at 3.
    GameData::SetPlayLevel(1);
    OpenGame();
    Win();
    EXPECT_EQ(GameData::Gold(), 100);
    EXPECT_EQ(GameData::Level(), 3);
}

TEST_F(EndingsTest, ADefeatFreezesTheFieldAndPaysForTheWavesSurvived) {
    // The pay is the share of waves survived, with the fraction cut off. Reaching wave 4 of 4
    // means three survived, so 50 * 3 / 4 = 37.5 is paid as 37.
    Tables::Current().map.Data[0].reward_gold = 50;
    OpenGame();
    RunToWave(4);
    const RoleEntity& walker = AddMonster(OnRoad(3), {.speed = 5});
    // Far more damage than the crystal has health, so the "0" checked below also shows that health
    // does not go under zero.
    PlayerBase::Instance().TakeDamage(99);
    const Vec3 frozenAt = walker.Position();
    const std::size_t spawned = Spawner().enemies.size();
    // Quitting after the defeat must change nothing: the events below still say "fail", and there
    // is one notice of the loss.
    LevelManager::Instance().OnLevelQuit();

    // The lose page comes two seconds after the defeat. It is still closed at 1.9 seconds and open
    // at 2.1.
    Run(1.9F);
    EXPECT_FALSE(IsOpen<View_SettlementLosePage>());
    Run(0.2F);
    ASSERT_TRUE(IsOpen<View_SettlementLosePage>());
    EXPECT_EQ(PageOf<View_SettlementLosePage>().m_txtCoinNum->GetText(), "37");
    EXPECT_EQ(Hud().m_txtBaseHealth->GetText(), "0");
    // At speed 5 the walker would have covered about ten units in the 2.1 seconds, so an unchanged
    // position proves the freeze.
    EXPECT_TRUE(Near(walker.Position(), frozenAt));
    EXPECT_EQ(Spawner().enemies.size(), spawned);
    EXPECT_THAT(publisher.notices, ElementsAre("started map 1", "lost map 1 at wave 4"));
    EXPECT_THAT(LastEvents(), ElementsAre("game:map_1:area_4:fail:playTime", "game:map_1:area_4:fail:levelTime"));

    RestartGame();
    EXPECT_EQ(GameData::Gold(), 37);
    EXPECT_EQ(GameData::Level(), 1);
    EXPECT_EQ(GameData::Wave(), 3);
}

TEST_F(EndingsTest, AQuitPaysLikeADefeatAndSaysSoAtOnce) {
    OpenGame();
    RunToWave(3);
    Quit();
    ASSERT_TRUE(IsOpen<View_SettlementLosePage>());
    // Two of the four waves were survived when wave 3 began, and half of the map's 100 is 50. No
    // time has run since the quit, so unlike after a defeat there is no delay before the page.
    EXPECT_EQ(PageOf<View_SettlementLosePage>().m_txtCoinNum->GetText(), "50");
    EXPECT_THAT(LastEvents(), ElementsAre("game:map_1:area_3:quit:playTime", "game:map_1:area_3:quit:levelTime"));

    TapOn(*PageOf<View_SettlementLosePage>().m_btnContinue);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 1));
    // The quit went through the settings page, which holds the battle still, so the normal speed
    // has to be restored on the way to the menu.
    EXPECT_EQ(Time::Scale(), 1);
    RestartGame();
    EXPECT_EQ(GameData::Gold(), 50);
    EXPECT_EQ(GameData::Wave(), 2);
}

TEST_F(EndingsTest, ASaveFolderDeletedInPlayComesBackWithAllOfTheProgress) {
    const TempFolder folder;
    KeepSaveIn(folder.Path());
    ReachMap(2);
    OpenGame();
    RunToWave(2);
    // The folder vanishes in mid-battle. The writes that follow the victory have to make it again,
    // with the earlier progress in it as well as the new.
    std::filesystem::remove_all(folder.Path());
    Win();
    TapOn(*PageOf<View_SettlementWinPage>().m_btnContinue);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 1));
    // A hero unlocked by the win may bring up a page over the menu, which has to be closed before
    // the tab below can be tapped.
    if (IsOpen<View_HeroUnlockPage>()) TapOn(*PageOf<View_HeroUnlockPage>().m_btnCloseBg);

    // Where the folder cannot be made again, a purchase is told of, and lands with the next write that can.
    std::filesystem::remove_all(folder.Path());
    // A plain file now has the folder's path, so no folder can be created there and writing the
    // save must fail.
    std::ofstream(folder.Path()) << "in the way";
    TapOn(*PageOf<View_ShellPage>().Btns().at(View_ShellPage::EnhanceTab));
    const UI_EnhanceCell& rung = *PageOf<View_EnhancePage>().mListView->ShownItem(0)->Get<UI_EnhanceCell>();
    TapOn(rung.item_grey->Object());
    TapOn(*rung.BtnUpgrade());
    // The purchase counts in memory at once, even though it could not be written.
    EXPECT_EQ(GameData::EnhanceData()[0], 1);
    const ObjectRef banner = Scenes::FindFirst<SaveNotice>()->banner;
    EXPECT_TRUE(banner->IsActive());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    std::filesystem::remove(folder.Path());
    // Adding no gold leaves the amount alone but still causes a write. With the blocking file gone
    // it succeeds, and the banner goes away in the next step.
    GameData::GoldIncrease(0);
    Step();
    EXPECT_FALSE(banner->IsActive());

    RestartGame();
    EXPECT_EQ(GameData::Level(), 3);
    // The 200 for map 2 less the price of the first rung: both the reward and the purchase made
    // while writing failed have reached the disk.
    EXPECT_EQ(GameData::Gold(), 200 - Tables::Current().enhance.Data.front().cost);
    EXPECT_EQ(GameData::EnhanceData()[0], 1);
    EXPECT_TRUE(GameData::IsGuideFinished(GuideType::FirstBuy));
}

TEST_F(EndingsTest, EachSceneMakesTheSaveAsItStandsTheBackup) {
    const TempFolder folder;
    KeepSaveIn(folder.Path());
    ReachMap(2);
    OpenGame();
    // The first number is the level, 2 on entering the battle. It becomes 3 in the backup once the
    // menu has opened after the win.
    EXPECT_THAT(folder.Read("save-backup.json"), HasSubstr(R"("Level":"[2,0]")"));
    Win();
    TapOn(*PageOf<View_SettlementWinPage>().m_btnContinue);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 1));
    EXPECT_THAT(folder.Read("save-backup.json"), HasSubstr(R"("Level":"[3,0]")"));
}

TEST_F(EndingsTest, ABannerAboutTheSaveLeavesTheCrystalTheWavesAndTheGoldInSight) {
    // Strict comparisons let rectangles touch without overlapping: with a from 0 to 10 and b from
    // 10 to 20 across, 10 < 10 fails and the answer is false.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    };
    const TempFolder folder;
    KeepSaveIn(folder.Path());
    ReachMap(2);
    OpenGame();
    // The boss display is switched on by hand, so that its place is checked along with the other
    // counters.
    Hud().m_objBoss->SetActive(true);
    std::filesystem::remove_all(folder.Path());
    std::ofstream(folder.Path()) << "in the way";
    // A write without a change of gold, made to fail by the file in the folder's place, which
    // brings up the banner.
    GameData::GoldIncrease(0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    const Ref<SaveNotice> notice = Scenes::FindFirst<SaveNotice>();

    for (const auto& [width, height] : {std::pair{360, 640}, {540, 960}, {900, 1200}}) {
        SCOPED_TRACE(Fmt("{} x {}", width, height));
        Screen::Current().width = width;
        Screen::Current().height = height;
        // The layout needs a step to follow the new screen size before the rectangles are read.
        Step();
        const Rect banner = notice->banner->Get<Image>()->Rectangle().ScreenRect();
        EXPECT_FALSE(notice->text->Overflows());
        for (const ObjectRef& counter : {Hud().m_txtBaseHealth->Object().Parent(), Hud().m_objWave, Hud().m_objBoss,
                                         Hud().m_btnStop, Hud().m_txtCoin->Object().Parent()}) {
            EXPECT_FALSE(overlap(banner, counter->Get<RectTransform>()->ScreenRect())) << counter->Name();
        }
    }
    // The write problem is still there, so the menu's own notice must show its banner too. It is
    // looked up anew because the scene has changed.
    OpenMain();
    const Ref<SaveNotice> menuNotice = Scenes::FindFirst<SaveNotice>();
    EXPECT_TRUE(menuNotice->banner->IsActive());
    EXPECT_FALSE(overlap(menuNotice->banner->Get<Image>()->Rectangle().ScreenRect(),
                         PageOf<View_ShellPage>().m_txtGold->Object().Parent()->Get<RectTransform>()->ScreenRect()));
    std::filesystem::remove(folder.Path());
}

TEST_F(EndingsTest, ALostLateMapIsSlowerUntilItIsWon) {
    ReachMap(6);
    OpenGame();
    // The loss takes effect when the map is next opened, at 0.95 of the normal difficulty. After
    // the win, the next opening is back at 1.
    LevelManager::Instance().OnLevelFail();
    OpenGame();
    EXPECT_FLOAT_EQ(GameData::GlobalDifficulty(), 0.95F);
    Win();
    OpenGame();
    EXPECT_EQ(GameData::GlobalDifficulty(), 1);
}

using CrystalTest = BattleTest;

TEST_F(CrystalTest, AMonsterThatArrivesCostsItsRoundedDamageAndPaysNothing) {
    // These enhancements raise the crystal's health to 15, from the 10 it has in the boss test
    // below.
    GameData::SetEnhanceData({2, 0, 2, 0, 0});
    OpenGame();
    ASSERT_EQ(Hud().m_txtBaseHealth->GetText(), "15");

    // Halves round to the even number: 2.5 costs 2 and 3.5 costs 4, so the health goes from 15 to
    // 13 and then to 9.
    for (const auto& [damage, shown, life] : {std::tuple(2.5F, "-2", "13"), {3.5F, "-4", "9"}}) {
        Tables::Current().enemy.Data[0].atk = damage;
        const std::string before = Hud().m_txtBaseHealth->GetText();
        const RoleEntity& monster = AddMonster(OnRoad(8), {.speed = 10, .silver = 7});
        ASSERT_TRUE(RunUntil([&] { return !monster.Object().IsActive(); }));
        EXPECT_EQ(Hud().m_txtDamage->GetText(), shown);
        // The damage number appears on arrival, while the health text still shows the old value
        // and catches up within 0.55 seconds.
        EXPECT_EQ(Hud().m_txtBaseHealth->GetText(), before);
        Run(0.55F);
        EXPECT_EQ(Hud().m_txtBaseHealth->GetText(), life);
    }
    // Still the silver the battle began with: neither monster's 7 was paid, as reaching the
    // crystal is not a kill.
    EXPECT_EQ(Hud().m_txtCoin->GetText(), "15");
}

TEST_F(CrystalTest, ABossStaysAndStrikesEveryTwoSecondsUntilTheCrystalBreaks) {
    Tables::Current().enemy.Data[1].atk = 4;
    OpenGame();
    const PlayerBase& crystal = PlayerBase::Instance();
    const RoleEntity& boss = AddMonster(OnRoad(6), {.speed = 20, .isBoss = true});
    // Stops at the first strike, which starts the count: 10 - 4 = 6. The health is still 6 after
    // 1.9 seconds and is 2 after 2.1.
    ASSERT_TRUE(RunUntil([&] { return crystal.CurrentHealth() < 10; }));
    EXPECT_TRUE(boss.IsTargetInAttackRange());
    Run(1.9F);
    EXPECT_EQ(crystal.CurrentHealth(), 6);
    Run(0.2F);
    EXPECT_EQ(crystal.CurrentHealth(), 2);
    Run(2);
    // The third strike of 4 meets a health of 2, which ends at 0 and not at -2, and the battle is
    // over.
    EXPECT_EQ(crystal.CurrentHealth(), 0);
    EXPECT_FALSE(LevelManager::Instance().IsGameActive());
}

using FirstStartTest = BattleTest;

TEST_F(FirstStartTest, CardsWithoutADeckOrFactorsAreSetUpByTheBattle) {
    GameData::AddNewCard({{1, 1}, {2, 1}});
    OpenGame();
    EXPECT_EQ(BuildingManager::Instance().MaxRoleCount(), 2);

    // Emptied factors must be filled in again when a battle opens after a restart.
    GameData::SetEnhanceProfit({});
    RestartGame();
    OpenGame();
    EXPECT_THAT(GameData::EnhanceProfit(), ElementsAre(1, 0, 1, 1));
}

}  // namespace
