/*
 * Checks how EnhanceManager turns saved progress into card levels, attack values, enhancement
 * factors, a deck, card packs and rewards. A test first writes progress into the shared GameData,
 * then opens the menus through OpenMenus or OpenMain, and last reads GameData, the log or the
 * pages. The order matters, because opening the main scene derives the factors, the attributes and
 * the deck from that progress. Progress set after an opening counts from the next one.
 */
#include <set>

#include "engine/services/SaveStore.h"
#include "game/data/ConstStrings.h"
#include "game/menus/MenuTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class EnhanceManagerTest : public MenuTest {
protected:
    EnhanceManagerTest() : MenuTest(EBuildType::Test) {}

    // Sums the unspent copies over the owned heroes, so a test can check how many cards were
    // handed out without knowing which heroes drew them.
    static int SpareCopies() {
        int copies = 0;
        for (const auto& [id, card] : GameData::HeroCardData()) copies += card.cardNum;
        return copies;
    }
};

// The levels cost 2, 4 and 8 copies, and multiply an attack of 60 by 1, 1.5 and 2.
TEST_F(EnhanceManagerTest, SpentCopiesGiveTheLevelAndTheAttack) {
    // A nextAttack of 0 stands for having no next level, since an empty simulation is read as two
    // zeros.
    struct Case {
        int spent, level;
        float attack, nextAttack;
    };
    // Level 3 takes 2 + 4 = 6 copies, so 5 still means level 2, and 99 copies stay at level 3.
    const std::vector<Case> cases{{0, 1, 60, 90},  {1, 1, 60, 90}, {2, 2, 90, 120},
                                  {5, 2, 90, 120}, {6, 3, 120, 0}, {99, 3, 120, 0}};
    int hero = 0;
    for (const Case& c : cases) GiveCard(++hero, 0, c.spent);
    OpenMenus();

    // The cases own heroes 1 to 6 in this order, so counting again from 0 pairs each case with its
    // hero.
    hero = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spent);
        EXPECT_EQ(GameData::AttributeData().At(++hero), (BaseAttributeData{c.level, c.attack}));
        EXPECT_EQ(Manager().SimulateCardLevelUp(hero).value_or(std::array{0.F, 0.F})[0], c.nextAttack);
    }
    constexpr int NotOwned = 7;
    EXPECT_EQ(Manager().GetCardLevel(NotOwned), 0);
    EXPECT_FALSE(Manager().SimulateCardLevelUp(NotOwned));
    EXPECT_FALSE(GameData::AttributeData().Contains(NotOwned));
}

TEST_F(EnhanceManagerTest, EachFactorComesFromTheLastRowOfItsKindAlone) {
    GiveCard(Archer, 0, 2);
    OpenMenus();
    EXPECT_THAT(GameData::EnhanceProfit(), ElementsAre(1, 0, 1, 1));

    // Row 5 is the last one bought and also the last attack row; rows 2, 3 and 4 are the last of
    // the other kinds. The factors must keep their old values here, as 0 and 5 lie outside the
    // four kinds.
    GameData::SetEnhanceData({5, 5, 2, 3, 4});
    for (const int noKind : {0, 5}) Manager().OnEnhanceLevelUp(noKind);
    EXPECT_THAT(GameData::EnhanceProfit(), ElementsAre(1, 0, 1, 1));

    OpenMain();
    EXPECT_THAT(GameData::EnhanceProfit(), ElementsAre(FloatEq(1.2F), 5, 1.25F, 1.5F));
    // Two spent copies give the archer level 2 with 90 attack, and 90 * 1.2 = 108. Adding row 1's
    // share to row 5's would give more.
    EXPECT_FLOAT_EQ(GameData::AttributeData().At(Archer).atk1, 108);
}

TEST_F(EnhanceManagerTest, TheDeckIsFilledToFourInTheOrderOfTheCollection) {
    GiveDeck({RoleType::Ice, RoleType::Explosive});
    GiveCard(4, 0);
    OpenMenus(5);
    // The saved deck comes first, then hero 4, then the heroes 1 and 3 that the map brings.
    EXPECT_THAT(GameData::HeroCardData().Keys(), ElementsAre(5, 2, 4, 1, 3));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(5, 2, 4, 1));

    OpenMenus(6);
    EXPECT_EQ(GameData::HeroCardData().Count(), 8);
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(5, 2, 4, 1));
}

TEST_F(EnhanceManagerTest, OnlyTheFirstNewHeroBeyondMapOneIsAnnouncedAndOnlyOnce) {
    FinishGuidesExcept();
    OpenMain();
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1, 2));
    EXPECT_FALSE(IsOpen<View_HeroUnlockPage>());

    ReachMap(4);
    OpenMain();
    auto& page = PageOf<View_HeroUnlockPage>();
    EXPECT_EQ(page.m_txtName->GetText(), "RollBall");
    EXPECT_EQ(page.m_imgIcon->sprite.Name(), "Role_RollBall");
    EXPECT_FALSE(IsReachable(*MapPage().BtnStart()));
    TapOn(*page.m_btnCloseBg);
    EXPECT_TRUE(IsReachable(*MapPage().BtnStart()));

    OpenMain();
    PageOf<View_HeroUnlockPage>().Init(99);
    EXPECT_FALSE(IsOpen<View_HeroUnlockPage>());
}

TEST_F(EnhanceManagerTest, APackSpreadsItsCopiesOverSoManyOwnedHeroes) {
    OpenMenus(4);
    std::set<int> everDrawn;
    for (int pack = 1; pack <= 12; ++pack) {
        const CardPack cards = Manager().OpenCardsPack(2, 50);
        EXPECT_EQ(cards.Count(), 2);
        EXPECT_EQ(SpareCopies(), 50 * pack);
        for (const int hero : cards.Keys()) everDrawn.insert(hero);
    }
    EXPECT_THAT(everDrawn, ElementsAre(1, 2, 3, 4));
    // Four heroes are owned, so a request for 99 types is cut down to four.
    EXPECT_THAT(Manager().OpenCardsPack(99, 200).Keys(), UnorderedElementsAre(1, 2, 3, 4));

    const int only = Manager().OpenCardsPack(1, 7).Keys().at(0);
    EXPECT_TRUE(Logged(Fmt("[OpenCardsPack]{}:7,", only)));
}

TEST_F(EnhanceManagerTest, APackWithoutCardsOrWithoutTypesIsEmpty) {
    OpenMenus();
    for (const auto& [types, cards] : {std::pair{2, 0}, {0, 5}, {-1, -1}}) {
        EXPECT_EQ(Manager().OpenCardsPack(types, cards).Count(), 0);
        EXPECT_THAT(logLines.back(), testing::EndsWith("[OpenCardsPack]"));
    }
    EXPECT_EQ(SpareCopies(), 0);

    std::vector list{1, 2, 3};
    EXPECT_THROW(EnhanceManager::GetUniqueRandom(list, 4), std::invalid_argument);
    // Drawing as many as the list holds returns the list in its own order; asking for more throws.
    const std::vector all = EnhanceManager::GetUniqueRandom(list, 3);
    EXPECT_EQ(all, list);
}

TEST_F(EnhanceManagerTest, AnEnhancementRewardGivesCardsButNoGold) {
    OpenMenus();
    Manager().ClaimEnhanceReward(nullptr);
    Manager().ClaimProgressReward(nullptr);
    EXPECT_FALSE(IsOpen<View_RewardPage>());

    Manager().ClaimEnhanceReward(&Tables::Current().rewardEnhance.Data.front());
    EXPECT_TRUE(GameData::IsEnhanceRewardClaimed(4));
    // At map 1 two heroes are owned, so four copies leave at least one of them with the two that
    // level 2 costs. That is why the upgrade tip is expected below.
    EXPECT_EQ(SpareCopies(), 4);
    EXPECT_EQ(GameData::Gold(), 0);
    EXPECT_TRUE(IsOpen<View_RewardPage>());
    EXPECT_TRUE(Shell().m_tipUpgrade->IsActive());
}

TEST_F(EnhanceManagerTest, SavedIdsThatTheTablesLackHarmNeitherTheMenusNorTheRestOfTheSave) {
    FinishGuidesExcept();
    GameData::GoldIncrease(77);
    GiveCard(Archer, 3, 2);
    GiveCard(42, 9);
    for (const int hero : {42, Archer}) GameData::AddBattleCard(hero);
    ReachMap(99);
    GameData::SetEnhanceData({99, 98, 2, 0, 0});
    GameData::SetLevelRewardClaimed(99);
    RestartGame();
    OpenMain();
    CloseNewHeroPage();

    EXPECT_EQ(MapPage().m_txtMapName->GetText(), "6.Map 6");
    EXPECT_FALSE(MapPage().m_btnRightArrow->IsActive());
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1, 2, 3, 4));
    // The unknown attack row 98 falls back to row 5, the last attack row below it, and 0 means
    // that no row of the kind was bought.
    EXPECT_THAT(GameData::EnhanceProfit(), ElementsAre(FloatEq(1.2F), 5, 1, 1));
    OpenTab(View_ShellPage::EnhanceTab);
    TapRung(6);
    OpenTab(View_ShellPage::CatalogTab);
    // Two spent copies make level 2, whose next step costs four, and three copies are spare.
    EXPECT_EQ(CardOf(Archer).m_txtSlider->GetText(), "3/4");
    EXPECT_EQ(Shell().m_txtGold->GetText(), "77");
    EXPECT_THAT(SaveStore::Current().Stored().at(std::string(ConstStrings::HeroCardData)), testing::HasSubstr("42"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
