/*
 * Walks through the guides of the main menu by doing what the overlay asks: read a dialogue, tap
 * the control in the square hole of the mask, and so on to the battle. Each test first sets the
 * finished guides and the map reached and then opens the menu, as the guides start from that state
 * on a visit. The tests then either follow a guide to its end or take away something it needs and
 * check that the screen is usable again. The recorded analytics events, folded into one line, show
 * how far each guide came.
 */
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Pointer.h"
#include "game/data/SceneNames.h"
#include "game/guides/GuideManager.h"
#include "game/guides/TutorialMask.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/MenuTest.h"

using namespace Engine;

namespace {

class MenuGuidesTest : public MenuTest {
protected:
    // The guides and the map must be set before the menu opens, since that is when a guide is
    // chosen. The new hero's page is closed last, because GetNewHero waits for it before it goes
    // on.
    void Arrive(int map, std::initializer_list<GuideType> due) {
        FinishGuidesExcept(due);
        ReachMap(map);
        OpenMain();
        CloseNewHeroPage();
    }
    static View_TutorialPage& Overlay() { return PageOf<View_TutorialPage>(); }
    static GuideManager& Guides() { return GuideManager::Instance(); }

    void Read(const std::string& dialogue) {
        ASSERT_TRUE(RunUntil([] { return Overlay().IsWaitDialogue(); }, 1)) << dialogue;
        EXPECT_EQ(Overlay().m_txtGuideDialogue->GetText(), dialogue);
        EXPECT_EQ(Time::Scale(), 0);
        // The wait lets the dialogue accept the tap, which it would ignore right after opening.
        Run(0.2F);
        Tap(ScreenPoint(*MapPage().BtnStart()));  // It must not go through to the button.
    }

    /// Expects a square of that side on the control, through which nothing else can be tapped, and taps it.
    void Follow(const SceneObject& control, float side) {
        // Names the control in a failure message, as one test may follow many of them.
        SCOPED_TRACE(control.Name());
        // Gives the square time to reach its control and its final size before it is measured.
        Run(0.8F);
        const Image& square = *Overlay().m_tutorialMask->maskImage;
        ASSERT_TRUE(square.IsShown());
        // The side is in layout units, while the hole below is in screen coordinates, so the two
        // may differ on another screen size.
        EXPECT_EQ(square.Rectangle().Size(), Vec2(side));
        const Rect hole = square.Rectangle().ScreenRect();
        for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
            // This is the way from the centre of the hole to one corner. With a hole of 200 by 200
            // on the screen, the probes lie 98 and 105 from the centre on each axis: just inside,
            // where the control or a child of it must take the click, and just outside, where
            // nothing may.
            const Vec2 outwards = (corner - Anchor::Centre) * hole.Size();
            const ObjectRef inside = Pointer::ClickTargetAt(hole.Centre() + outwards * 0.98F);
            EXPECT_TRUE(inside && inside->IsInside(control));
            EXPECT_FALSE(Pointer::ClickTargetAt(hole.Centre() + outwards * 1.05F));
        }
        Tap(hole.Centre());
    }

    void FollowToBattle() {
        Read(Guides().k_StartBattleDialogue);
        Follow(Tab(View_ShellPage::MapTab), 200);
        Follow(*MapPage().BtnStart(), 200);
        EXPECT_EQ(Scenes::ActiveName(), SceneNames::Game);
    }
    void ClaimTheGift() {
        Read(Guides().k_GetProgressRewardDialogue);
        Follow(*MapPage().BtnGift(), 150);
        // The reward page needs time to open. The guide goes on to its next step after the page
        // has been closed.
        Run(2);
        TapOn(PageOf<View_RewardPage>().m_btnClose->Object());
    }
    void OpenTheCatalog() {
        Read(Guides().k_FifthHeroDialogue);
        Follow(Tab(View_ShellPage::CatalogTab), 200);
    }

    void ExpectTheScreenBack() {
        // Time for a guide that has lost its target to give up. The checks cover what it could
        // leave behind: the finger, the blocked buttons and the pause.
        Run(2.5F);
        EXPECT_FALSE(Guides().IsGuideRunning());
        EXPECT_FALSE(Overlay().m_guideFingers->IsActive());
        EXPECT_TRUE(IsReachable(*Shell().m_btnSetting));
        EXPECT_EQ(Time::Scale(), 1);
    }

    /// The guides' events so far, as "FifthHero 123".
    std::string Events() const {
        std::string events;
        std::string guide;
        for (const std::string& name : m_analytics.names) {
            const auto parts = Split(name, ':');
            if (parts.front() != "guide") continue;
            // A change of guide starts a new group, and the assignment in the argument remembers
            // its name. Steps 1 to 5 of one guide and 1 to 4 of the next become "GetProgressReward
            // 12345, FirstEnhance 1234".
            if (parts.at(2) != guide) events += Fmt("{}{} ", events.empty() ? "" : ", ", guide = parts[2]);
            // Keeps the last digit alone, which is unambiguous for steps 1 to 9. The check below
            // rebuilds the whole name from it, so a wrong prefix or suffix fails too.
            events += parts.at(3).back();
            EXPECT_EQ(name, Fmt("guide:ingame:{}:step_{}:playTime", guide, events.back()));
        }
        return events;
    }

private:
    RecordingAnalytics& m_analytics = Analytics::Use<RecordingAnalytics>();
};

TEST_F(MenuGuidesTest, GetNewHeroWaitsForTheHerosPageAndLeadsToTheBattleOnce) {
    FinishGuidesExcept({GuideType::GetNewHero});
    ReachMap(2);
    OpenMain();
    Run(3);
    // The first step is reported and the guide saved as finished while the hero's page is still
    // open, before any dialogue.
    EXPECT_EQ(Events(), "GetNewHero 1");
    EXPECT_TRUE(GameData::IsGuideFinished(GuideType::GetNewHero));
    Guides().InitGetNewHeroGuide();  // Both are ignored while a guide runs.
    Guides().InitFifthHeroGuide();

    CloseNewHeroPage();
    Read(Guides().k_GetNewHeroDialogue);
    Run(10);  // The finger has all the time in the world.
    Follow(*MapPage().BtnStart(), 200);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::Game);

    // Back in the menu the guide does not start a second time, so the events stay at 123.
    OpenMain();
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "GetNewHero 123");
}

TEST_F(MenuGuidesTest, NoGuideStartsOutsideItsConditions) {
    // On map 2 GetNewHero would start, as the test above shows. Owning this card is what holds it
    // back.
    GiveCard(4, 0);  // A fourth card on map 2.
    // Maps 3 and 5 are left out because guides do start there: the reward and enhancement guides
    // on 3, FifthHero on 5.
    for (const int map : {1, 2, 4, 6}) {
        Arrive(map, {GuideType::FirstBuy, GuideType::GetNewHero, GuideType::GetProgressReward, GuideType::FirstEnhance,
                     GuideType::FifthHero});
        EXPECT_FALSE(Guides().IsGuideRunning()) << map;
    }
    EXPECT_EQ(Events(), "");
}

/// The two long guides, on a small, a tall and a wide screen.
class MenuGuideRunTest : public MenuGuidesTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Set in the constructor, so that the menu is laid out for this size from its first frame.
    MenuGuideRunTest() { std::tie(Screen::Current().width, Screen::Current().height) = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, MenuGuideRunTest,
                         testing::Values(std::pair{360, 640}, std::pair{540, 1200}, std::pair{900, 1200}));

TEST_P(MenuGuideRunTest, TheFirstRewardLeadsOnToTheFirstEnhancement) {
    Arrive(3, {GuideType::GetProgressReward, GuideType::FirstEnhance});
    // The gold for the enhancement comes from this gift, so no gold is given beforehand, and
    // FirstEnhance follows without a new visit to the menu.
    ClaimTheGift();
    Follow(Tab(View_ShellPage::EnhanceTab), 200);
    Follow(IconOf(Rung(1)), 200);
    Follow(*Rung(1).BtnUpgrade(), 150);
    FollowToBattle();
    // The second guide reports steps 1 to 4 and then 8 and 9, so the gap in the digits is
    // expected.
    EXPECT_EQ(Events(), "GetProgressReward 12345, FirstEnhance 123489");
    EXPECT_EQ(GameData::EnhanceData()[0], 1);
    EXPECT_TRUE(GameData::IsGuideFinished(GuideType::FirstEnhance));
}

TEST_P(MenuGuideRunTest, FifthHeroSwapsIceForTheArcher) {
    Arrive(5, {GuideType::FifthHero});
    OpenTheCatalog();
    Follow(*CardOf(Ice).BtnShowPopup(), 150);
    Follow(*CardOf(Ice).EquipBtn(), 60);
    Follow(*CardOf(Archer).BtnShowPopup(), 150);
    FollowToBattle();
    EXPECT_EQ(Events(), "FifthHero 123456789");
    // Ice, card 5, takes the archer's place at the front, and the other three keep theirs.
    EXPECT_THAT(GameData::BattleCard(), testing::ElementsAre(5, 2, 3, 4));
}

TEST_F(MenuGuidesTest, FirstEnhanceWaitsForAVisitWithEnoughGold) {
    // The first enhancement costs 100: with 99 gold the visit starts nothing, and one more gold is
    // enough on the next visit.
    GameData::GoldIncrease(99);
    Arrive(3, {GuideType::FirstEnhance});
    ExpectTheScreenBack();

    GameData::GoldIncrease(1);
    OpenMain();
    Follow(Tab(View_ShellPage::EnhanceTab), 200);
    Step();
    EXPECT_EQ(Events(), "FirstEnhance 12");
}

// A guide that cannot go on gives the screen back.

TEST_F(MenuGuidesTest, EndsWithNoRewardToClaim) {
    // Changes the first reward so that there is none to claim on arrival. The second half marks
    // the rewards as claimed and also starts the guide by hand. No event may be sent either way.
    Tables::Current().rewardProgress.Data.front().wave_num = 2;
    Arrive(3, {GuideType::GetProgressReward});
    ExpectTheScreenBack();

    GameData::SetLevelRewardClaimed(2);
    OpenMain();
    Guides().InitGetProgressRewardGuide();
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "");
}

TEST_F(MenuGuidesTest, EndsWhenTheFirstEnhancementIsBoughtAlready) {
    GameData::SetEnhanceData({1, 1, 0, 0, 0});
    // Plenty of gold, so the level already bought is the one reason left for FirstEnhance not to
    // follow.
    GameData::GoldIncrease(1000);
    Arrive(3, {GuideType::GetProgressReward, GuideType::FirstEnhance});
    ClaimTheGift();
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "GetProgressReward 12345");
}

TEST_F(MenuGuidesTest, EndsWhenTheFirstEnhancementIsTooDear) {
    // One more than the 100 gold that the gift brings.
    Tables::Current().enhance.Data.front().cost = 101;
    Arrive(3, {GuideType::GetProgressReward, GuideType::FirstEnhance});
    ClaimTheGift();
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "GetProgressReward 12345");
}

TEST_F(MenuGuidesTest, EndsWhenThePlayerHasLeftThePageBetweenTwoSteps) {
    GameData::GoldIncrease(100);
    Arrive(3, {GuideType::FirstEnhance});
    Follow(Tab(View_ShellPage::EnhanceTab), 200);
    // Leaves the page after step 2, so the icon that the guide wants next cannot be reached.
    OpenTab(View_ShellPage::CatalogTab);
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "FirstEnhance 12");
}

TEST_F(MenuGuidesTest, EndsWhenIceIsInTheDeckAlready) {
    // The guide still leads to the catalog and reports four steps, but there is no swap left to
    // show.
    GiveDeck({RoleType::Ice});
    Arrive(5, {GuideType::FifthHero});
    OpenTheCatalog();
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "FifthHero 1234");
}

TEST_F(MenuGuidesTest, EndsWhenIceIsLocked) {
    // Hero ids start at 1 and the table at 0, so Ice, id 5, is at index 4. Map 6 is one beyond the
    // map reached.
    Tables::Current().hero.Data.at(Ice - 1).unlock_map = 6;
    Arrive(5, {GuideType::FifthHero});
    OpenTheCatalog();
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "FifthHero 1234");
}

TEST_F(MenuGuidesTest, EndsWithoutTheArcherInTheDeckAndLeavesTheSwapToThePlayer) {
    GiveDeck({RoleType::Explosive, RoleType::RollBall, RoleType::Throw, RoleType::Fire});
    Arrive(5, {GuideType::FifthHero});
    OpenTheCatalog();
    Follow(*CardOf(Ice).BtnShowPopup(), 150);
    Follow(*CardOf(Ice).EquipBtn(), 60);
    ExpectTheScreenBack();
    EXPECT_EQ(Events(), "FifthHero 123456");

    // The swap begun with Equip outlives the guide: tapping card 2, the front of this deck, puts
    // Ice there.
    TapOn(*CardOf(2).BtnShowPopup());
    EXPECT_EQ(GameData::BattleCard().front(), Ice);
}

}  // namespace
