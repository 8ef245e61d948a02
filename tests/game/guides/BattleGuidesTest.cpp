/*
 * Plays the guides that run during a battle: a fixture names the guides that are due, the test
 * opens a battle, does or refuses what the guide asks, and checks the pause, the reachable
 * buttons, the waves and the saved progress. Dialogues are read and tapped away by a shared
 * helper, which must run before the next action because an open dialogue stops the game and takes
 * the taps. A recording analytics service, installed with the fixture, supplies the list of steps
 * that a guide has reported.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/guides/GuideManager.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "support/BattleTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class BattleGuidesTest : public BattleTest {
protected:
    explicit BattleGuidesTest(std::initializer_list<GuideType> due) : BattleTest(due) {}

    static View_TutorialPage& Tutorial() { return PageOf<View_TutorialPage>(); }

    void ReadDialogue(const std::string& text) {
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may only be consequences of this one.
        ASSERT_TRUE(RunUntil([] { return Tutorial().IsWaitDialogue(); }, 2));
        EXPECT_EQ(Tutorial().m_txtGuideDialogue->GetText(), text);
        // A tap right after a dialogue opens does not close it, so some time must pass first. Run
        // gets through it even though the game's time scale is 0.
        Run(0.3F);
        EXPECT_EQ(Time::Scale(), 0);
        Tap(ScreenPoint(Hud().BuyBtnObj()));  // The dialogue keeps it from the button.
    }

    /// The guides' events so far, as "FirstBuy:step_1".
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const std::string& name : analytics.names) {
            // A name such as "guide:ingame:FirstBuy:step_1:playTime" gives the guide in parts[2]
            // and the step in parts[3]. Events of other kinds are dropped by their first part.
            const auto parts = Split(name, ':');
            if (parts[0] == "guide") steps.push_back(Fmt("{}:{}", parts[2], parts[3]));
        }
        return steps;
    }

    RecordingAnalytics& analytics = Analytics::Use<RecordingAnalytics>();
};

class FirstBuyTest : public BattleGuidesTest {
protected:
    FirstBuyTest() : BattleGuidesTest({GuideType::FirstBuy}) {}

    void BuyAsTold() {
        OpenGame();
        ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue1);
        // While the guide points at the purchase, Stop is out of reach, so the player cannot leave
        // the battle at this step.
        EXPECT_FALSE(IsReachable(*Hud().m_btnStop));
        TapOn(Hud().BuyBtnObj());
    }
};

TEST_F(FirstBuyTest, TheWavesWaitUntilTheArcherStandsOnTheSecondTile) {
    BuyAsTold();
    ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue2);
    ASSERT_EQ(Tile(0).RoleType(), RoleType::Archer);
    // The wrong tile first: a drag to the third tile does not satisfy the guide, and the archer is
    // on the first tile again for the second try.
    Drag(Tile(0).Object(), Tile(2).Object());
    Run(5);
    EXPECT_EQ(Spawner().CurrentWave, 0);
    // The HUD counts from one, so it shows wave 1 while CurrentWave is still 0.
    EXPECT_EQ(Hud().m_txtWave->GetText(), "wave 1/4");

    Drag(Tile(0).Object(), Tile(1).Object());
    EXPECT_TRUE(RunUntil([] { return Spawner().CurrentWave == 1; }, 2.5F));
    EXPECT_TRUE(GameData::IsGuideFinished(GuideType::FirstBuy));
    EXPECT_FALSE(Tutorial().DragFinger()->IsActive());
    EXPECT_THAT(Steps(), ElementsAre("FirstBuy:step_1", "FirstBuy:step_2", "FirstBuy:step_3", "FirstBuy:step_4",
                                     "FirstBuy:step_5"));
}

TEST_F(FirstBuyTest, AQuitBeforeTheFirstWavePaysNothingAndTheGuideComesAgain) {
    // An amount other than 0 shows after the restart that the earlier gold was kept and nothing
    // was added to it.
    GameData::GoldIncrease(7);
    BuyAsTold();
    ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue2);
    // By now Stop can be tapped again, unlike during the purchase step.
    TapOn(*Hud().m_btnStop);
    TapOn(*PageOf<View_SettingPage>().m_btnHome);
    EXPECT_EQ(PageOf<View_SettlementLosePage>().m_txtCoinNum->GetText(), "0");

    RestartGame();
    EXPECT_EQ(GameData::Gold(), 7);
    EXPECT_EQ(GameData::Wave(), 0);
    OpenGame();
    EXPECT_TRUE(Tutorial().IsWaitDialogue());
}

TEST_F(FirstBuyTest, ABattleSettledBeforeThePurchaseShowsTheGuideAgain) {
    // Both outcomes go through the same steps. Neither may mark the guide as finished, or a player
    // who never made the purchase would not be shown it again.
    for (const auto settle : {&LevelManager::OnLevelWin, &LevelManager::OnLevelFail}) {
        OpenGame();
        ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue1);
        Run(0.5F);
        (LevelManager::Instance().*settle)();
        Run(5);  // Long enough for the result page to cover the button the guide points at.
        EXPECT_FALSE(GameData::IsGuideFinished(GuideType::FirstBuy));
        RestartGame();
    }
    OpenGame();
    EXPECT_TRUE(Tutorial().IsWaitDialogue());
}

TEST_F(FirstBuyTest, OneLongFrameNeverEndsThePointingStepButFramesOutOfReachForItsPatienceDo) {
    // Makes a single frame last 2 seconds and then restores the usual length, without which later
    // calls of Run would advance in 2-second frames too.
    const auto longFrame = [this] {
        frameSeconds = 2;
        Step();
        frameSeconds = 1.0F / 60;
    };
    OpenGame();
    ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue1);
    Run(0.2F);
    longFrame();  // A stall while the finger points at Summon.
    Run(0.5F);
    ASSERT_TRUE(GuideManager::Instance().IsGuideRunning());
    TapOn(Hud().BuyBtnObj());
    ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue2);
    EXPECT_THAT(Steps(), ElementsAre("FirstBuy:step_1", "FirstBuy:step_2", "FirstBuy:step_3", "FirstBuy:step_4"));

    RestartGame();
    OpenGame();
    ReadDialogue(GuideManager::Instance().k_FirstBuyDialogue1);
    LevelManager::Instance().OnLevelWin();
    // Without the long frame, about 1.3 seconds out of reach have passed at the second check and
    // 1.5 at the last, where the guide has given up. Had the stall counted in full, 0.3 + 2
    // seconds would have ended it before the first check.
    Run(0.3F);  // The button is out of reach from the moment the battle is settled.
    longFrame();
    Step();
    EXPECT_TRUE(GuideManager::Instance().IsGuideRunning());
    Run(1);
    EXPECT_TRUE(GuideManager::Instance().IsGuideRunning());
    Run(0.2F);
    EXPECT_FALSE(GuideManager::Instance().IsGuideRunning());
}

TEST_F(FirstBuyTest, WithNoTileToDragToTheWavesStartAllTheSame) {
    // This map leaves the guide no second tile for the drag, so after the purchase it must release
    // the waves and the Stop button by itself.
    UseMap("theme Meadow\n~~ T1 ~~\nS0 #0 C0");
    BuyAsTold();
    EXPECT_TRUE(RunUntil([] { return Spawner().CurrentWave == 1; }, 1));
    EXPECT_TRUE(IsReachable(*Hud().m_btnStop));
}

class PurchaseGuidesTest : public BattleGuidesTest {
protected:
    PurchaseGuidesTest() : BattleGuidesTest({GuideType::SecondBuy, GuideType::FirstUpgrade}) {}
};

TEST_F(PurchaseGuidesTest, EachRunsOnceHoldsTheBattleUntilItsPurchaseAndGivesTheSpeedBack) {
    OpenGame();
    const GuideManager& guides = GuideManager::Instance();
    // Sets speed 2, so that a speed given back can be told from a plain reset to 1.
    TapOn(*Hud().m_btnTimeSpeed);
    TapOn(Hud().BuyBtnObj());
    Run(1);
    Hud().AddSiliver(15);
    ReadDialogue(guides.k_SecondBuyDialogue);
    // More silver while the guide waits must neither start it again nor release the battle. Only
    // the purchase below does that.
    Hud().AddSiliver(1);
    Run(3);
    EXPECT_EQ(Time::Scale(), 0);
    TapOn(Hud().BuyBtnObj());
    Run(1);
    EXPECT_EQ(Time::Scale(), 2);

    Hud().AddSiliver(100);
    // A second change of silver straight after the first: the list of steps at the end shows that
    // the guide still ran once.
    Hud().AddSiliver(1);
    ReadDialogue(guides.k_FirstUpgradeDialogue);
    TapOn(Hud().UpgradeBtnObj());
    Run(1.2F);
    // Opening the upgrade page is not enough. The pause lasts until a card is chosen.
    EXPECT_EQ(Time::Scale(), 0);
    TapOn(PageOf<View_LevelUpPage>().Cards().front()->Object());
    Run(1);
    // Enough silver for another upgrade, but both guides are done, so the speed stays 2 and no
    // step is added.
    Hud().AddSiliver(100);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THAT(Steps(), ElementsAre("SecondBuy:step_1", "SecondBuy:step_2", "SecondBuy:step_3", "FirstUpgrade:step_1",
                                     "FirstUpgrade:step_2", "FirstUpgrade:step_3"));
}

TEST_F(PurchaseGuidesTest, NeitherAsksForAPurchaseThatCannotBeMade) {
    // Explosive is locked until map 2 and the skill table is empty, so neither a second hero nor
    // an upgrade is to be had. With 100 silver the guides would otherwise stop the battle for a
    // purchase that the player cannot make.
    Row(RoleType::Explosive).unlock_map = 2;
    Tables::Current().skill.Data.clear();
    OpenGame();
    TapOn(Hud().BuyBtnObj());
    Run(1);
    Hud().AddSiliver(100);
    Run(1);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
