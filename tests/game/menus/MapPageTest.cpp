/*
 * Checks the map page, its gifts and the reward page that a gift opens. Progress is saved first
 * and the menus are opened on a map; taps then move between maps, start a battle or claim a gift.
 * Shown and ShownRewards turn a page into text, so one comparison covers several widgets. The
 * reward page reveals its cells over time, so the tests must let time pass before a tap beside
 * them can close it.
 */
#include "engine/animation/Cue.h"
#include "engine/core/Scenes.h"
#include "engine/services/SaveStore.h"
#include "game/data/SceneNames.h"
#include "game/menus/MenuTest.h"
#include "game/menus/View_MainBgPage.h"
#include "game/menus/rewards/UI_CardRewardCell.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class MapPageTest : public MenuTest {
protected:
    /// What the page shows, in a line: arrows, name, record, picture and background.
    static std::string Shown() {
        const View_MapPage& page = MapPage();
        // Collects the index of every active background, so two left on together would show up as
        // two digits.
        std::string backgrounds;
        for (const ObjectRef& child : PageOf<View_MainBgPage>().m_bgNode->Children()) {
            if (child->IsActive()) backgrounds += std::to_string(child->SiblingIndex());
        }
        return Fmt("{}{}, {}, {}, {}{}", page.m_btnLeftArrow->IsActive() ? "< " : "", page.m_txtMapName->GetText(),
                   page.m_txtMapRecord->GetText(), page.m_imgMap->sprite.Name(), backgrounds,
                   page.m_btnRightArrow->IsActive() ? " >" : "");
    }

    static View_RewardPage& Rewards() { return PageOf<View_RewardPage>(); }
    static std::vector<std::string> ShownRewards() {
        std::vector<std::string> shown;
        for (const auto& cell : Rewards().m_tsContent->GetAllInChildren<UI_CardRewardCell>()) {
            shown.push_back(Fmt("{} {}", cell->m_imgReward->sprite.Name(), cell->m_txtNum->GetText()));
        }
        return shown;
    }
    void TapBesideTheRewards() { Tap({5, 500}); }
};

TEST_F(MapPageTest, TheArrowsGoOverTheMapsReachedAndStartPlaysTheOneShown) {
    // Map 3 is the furthest one reached, with one of its four waves recorded, so it has no right
    // arrow, while the maps before it count as complete.
    GameData::TrySaveLevel(3, 1);
    OpenMenus(3);
    EXPECT_EQ(Shown(), "< 3.Map 3, Record: 1/4, Map03, 2");
    TapOn(*MapPage().m_btnLeftArrow);
    TapOn(*MapPage().m_btnLeftArrow);
    EXPECT_EQ(Shown(), "1.Map 1, Record: 4/4, Map01, 0 >");
    TapOn(*MapPage().m_btnRightArrow);

    OpenTab(View_ShellPage::CatalogTab);
    EXPECT_FALSE(IsOpen<View_MapPage>());
    OpenTab(View_ShellPage::MapTab);
    EXPECT_FALSE(IsOpen<View_CardCatalogPage>());
    // The page remembers the map chosen before the tabs were changed; it does not jump back to the
    // furthest one.
    EXPECT_EQ(Shown(), "< 2.Map 2, Record: 4/4, Map02, 1 >");

    TapOn(*MapPage().BtnStart());
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::Game);
    EXPECT_EQ(GameData::PlayLevel(), 2);

    OpenMenus(6);
    // Map 6 uses background 0 again, the one map 1 has.
    EXPECT_EQ(Shown(), "< 6.Map 6, Record: 0/4, Map06, 0");
}

TEST_F(MapPageTest, AGiftWaitsForItsMapAndWave) {
    GameData::SetLevelRewardClaimed(1);
    // The second gift needs map 4, wave 2. Three waves on map 3 are not enough, while map 5 is
    // enough even with no wave done.
    for (const auto& [map, wave, isDue] : {std::tuple{3, 3, false}, {4, 1, false}, {4, 2, true}, {5, 0, true}}) {
        SCOPED_TRACE(Fmt("{}-{}", map, wave));
        GameData::TrySaveLevel(map, wave);
        OpenMenus(map);
        EXPECT_EQ(MapPage().m_txtGiftDesc->GetText(), "Reach 4-2");
        EXPECT_EQ(MapPage().m_CueRewardClaim->IsPlaying(), isDue);
        EXPECT_EQ(MapPage().m_CueRewardIdle->IsPlaying(), !isDue);
        // A due gift is not tapped, because claiming it would move the page on and the next case
        // still expects "Reach 4-2".
        if (isDue) continue;
        TapOn(*MapPage().BtnGift());
        EXPECT_EQ(GameData::LevelRewardClaimed(), 1);
    }
}

TEST_F(MapPageTest, GiftsAreClaimedInOrderEachInOneWriteUntilNoneIsLeft) {
    OpenMenus(5);
    EXPECT_FALSE(Shell().m_tipUpgrade->IsActive());
    EXPECT_FALSE(Shell().m_tipEnhance->IsActive());

    const int writes = SaveStore::Current().WriteCount();
    TapOn(*MapPage().BtnGift());
    // Cards, gold and the claim mark go out in a single write, so a save cannot hold one without
    // the others.
    EXPECT_EQ(SaveStore::Current().WriteCount(), writes + 1);
    EXPECT_EQ(Shell().m_txtGold->GetText(), "100");
    EXPECT_TRUE(Shell().m_tipUpgrade->IsActive());
    EXPECT_TRUE(Shell().m_tipEnhance->IsActive());
    EXPECT_EQ(MapPage().m_txtGiftDesc->GetText(), "Reach 4-2");

    // Gives all the rewards time to appear, since the page ignores taps until then and would still
    // cover the gift button.
    Run(2);
    TapBesideTheRewards();
    TapOn(*MapPage().BtnGift());
    EXPECT_FALSE(MapPage().m_giftNode->IsActive());

    RestartGame();
    int copies = 0;
    for (const auto& [id, card] : GameData::HeroCardData()) copies += card.cardNum;
    // The gifts bring 6 and 12 cards, and 100 and 200 gold.
    EXPECT_EQ(copies, 6 + 12);
    EXPECT_EQ(GameData::Gold(), 300);
    EXPECT_EQ(GameData::LevelRewardClaimed(), 2);
}

TEST_F(MapPageTest, RewardsAppearOneByOneAndThePageClosesOnlyAfterTheLast) {
    OpenMenus(2);
    // Gold comes first, then the heroes in the order given and not by id.
    Rewards().Init({{3, 4}, {1, 2}, {2, 1}}, 50, false);
    EXPECT_THAT(ShownRewards(), ElementsAre("icon_gold x50"));
    Run(1.1F);
    EXPECT_EQ(ShownRewards().size(), 3U);
    Run(0.3F);
    EXPECT_THAT(ShownRewards(),
                ElementsAre("icon_gold x50", "RollBall_Character x4", "Archer_Character x2", "Explosive_Character x1"));
    // All four cells are shown after 1.4 seconds, yet the page accepts the closing tap only once
    // the continue hint is there.
    TapBesideTheRewards();
    EXPECT_TRUE(Rewards().IsOpened());
    EXPECT_FALSE(Rewards().m_goContinue->IsActive());

    Run(0.3F);
    EXPECT_TRUE(Rewards().m_goContinue->IsActive());
    TapBesideTheRewards();
    EXPECT_FALSE(Rewards().IsOpened());

    // No gold means no gold cell, and the last argument turns on the mark for a new hero.
    Rewards().Init({{1, 9}}, 0, true);
    Run(2);
    EXPECT_THAT(ShownRewards(), ElementsAre("Archer_Character x9"));
    EXPECT_TRUE(Rewards().m_tsContent->GetInChildren<UI_CardRewardCell>()->m_goNew->IsActive());

    // With nothing to reveal, the page can be closed without any wait.
    Rewards().Init({}, 0, false);
    TapBesideTheRewards();
    EXPECT_FALSE(Rewards().IsOpened());
}

}  // namespace
