/*
 * Checks the card catalog of the menu: which cards stand in the deck and in the collection, what a
 * card's small menu offers, upgrading in the popup, and swapping a card into the deck. The tests
 * set up copies, decks and the map first, then act through taps and compare the page with the
 * saved data. Three helpers turn what is on the screen into a list or a short line of text, so
 * that one comparison covers a whole page, menu or popup.
 */
#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/menus/MenuTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class CardCatalogTest : public MenuTest {
protected:
    void OpenCatalog(int map) {
        OpenMenus(map);
        OpenTab(View_ShellPage::CatalogTab);
    }
    void TapCard(int hero) { TapOn(*CardOf(hero).BtnShowPopup()); }
    void TapUpgrade() { Tap(ScreenPoint(Popup().m_btnUpgrade->Object())); }
    void BeginSwap(int hero) {
        // The first tap opens the card's menu, which holds the Equip button. The swap then waits
        // for a tap on a deck card.
        TapCard(hero);
        TapOn(*CardOf(hero).EquipBtn());
    }

    /// The heroes as the page is read: row by row from the top, each from the left.
    static std::vector<int> InReadingOrder(View_CardCatalogPage::Cells cells) {
        std::erase_if(cells, [](const auto& cell) { return !cell->Object().IsActive(); });
        std::ranges::sort(cells, {}, [](const auto& cell) {
            // y grows upwards, so its negative puts the top row first, and x decides within a row:
            // (10, 300), (60, 300), (10, 200) is already in order.
            return std::pair(-cell->Object().Position().y, cell->Object().Position().x);
        });
        std::vector<int> heroes;
        for (const auto& cell : cells) heroes.push_back(cell->CardID());
        return heroes;
    }
    static std::string MenuOf(int hero) {
        const UI_CardCatalogCell& card = CardOf(hero);
        // A card with its menu closed gives an empty string, and one with two buttons gives, say,
        // "info equip".
        return Fmt("{}{}{}", card.m_upgradeBtn->IsActive() ? "upgrade" : "", card.m_infoBtn->IsActive() ? "info" : "",
                   card.m_equipBtn->IsActive() ? " equip" : "");
    }
    /// The popup's level, copies and values, in a line.
    static std::string PopupNumbers() {
        std::string line = Popup().m_cardCell->m_txtLevel->GetText() + " " + Popup().m_cardCell->m_txtSlider->GetText();
        for (const ObjectRef& row : Popup().m_descContent) {
            // These two children hold a row's value and its gain from the next level. A row
            // without a gain hides the second, so 60 with + 30 gives two entries and 3.0s just
            // one.
            for (const int child : {2, 3}) {
                if (row->Child(child).IsActive()) line += ", " + row->Child(child).Get<Text>()->GetText();
            }
        }
        return line;
    }
    static const CardSaveData& Saved(int hero) { return GameData::HeroCardData().At(hero); }
};

TEST_F(CardCatalogTest, TheCollectionListsTheHeroesOutsideTheDeckInTableOrder) {
    GiveDeck({RoleType::RollBall});
    GiveCard(Archer, 1, 2);
    OpenCatalog(1);
    EXPECT_THAT(InReadingOrder(Catalog().BattleCardCells()), ElementsAre(3, 1, 2));
    EXPECT_THAT(InReadingOrder(Catalog().CollectionCardCells()), ElementsAre(4, 5, 6, 7, 8));

    EXPECT_EQ(CardOf(Archer).m_txtLevel->GetText(), "Lv.2");
    // One copy of the four that level 2 asks for.
    EXPECT_FLOAT_EQ(CardOf(Archer).m_Slider->Value(), 0.25F);
    EXPECT_EQ(CardOf(Ice).m_imgRarityBg->sprite.Name(), "RewardCardPurple");
    EXPECT_TRUE(CardOf(Ice).m_goLock->IsActive());
    // A locked card opens no menu.
    Tap(ScreenPoint(CardOf(Ice).Object()));
    EXPECT_EQ(MenuOf(Ice), "");
}

TEST_F(CardCatalogTest, OneMenuIsOpenAtATimeAndOffersWhatTheCardAllows) {
    // Two copies pay for the first upgrade, so the menu offers that in place of the info button.
    // Equip is missing because the archer is in the deck already.
    GiveCard(Archer, 2);
    OpenCatalog(5);
    TapCard(Archer);
    EXPECT_EQ(MenuOf(Archer), "upgrade");
    TapCard(Ice);
    EXPECT_EQ(MenuOf(Ice), "info equip");
    EXPECT_EQ(MenuOf(Archer), "");

    OpenTab(View_ShellPage::MapTab);
    OpenTab(View_ShellPage::CatalogTab);
    EXPECT_EQ(MenuOf(Ice), "");
}

TEST_F(CardCatalogTest, AnUpgradeSpendsCopiesAndShowsTheNewLevelAMomentLater) {
    GiveCard(Archer, 3);
    OpenCatalog(1);
    EXPECT_TRUE(Shell().m_tipUpgrade->IsActive());
    OpenPopup(Archer);
    EXPECT_FALSE(IsOpen<View_ShellPage>());
    EXPECT_FALSE(Saved(Archer).isNew);
    EXPECT_EQ(PopupNumbers(), "Lv.1 3/2, 60, + 30, 3.0s, 2");

    TapUpgrade();
    EXPECT_EQ(GameData::AttributeData().At(Archer), (BaseAttributeData{2, 90}));
    // The data changes with the tap, but the popup keeps the old numbers for a moment. Afterwards
    // 3 - 2 = 1 copy is left, the next price is 4 and the value is 60 + 30 = 90.
    EXPECT_EQ(PopupNumbers(), "Lv.1 3/2, 60, + 30, 3.0s, 2");
    Run(0.45F);
    EXPECT_EQ(PopupNumbers(), "Lv.2 1/4, 90, + 30, 3.0s, 2");
    EXPECT_TRUE(Popup().m_btnLock->IsActive());

    TapOn(*Popup().m_btnClose);
    EXPECT_TRUE(RunUntil([] { return !Popup().Object().IsActive(); }, 1));
    EXPECT_TRUE(IsOpen<View_ShellPage>());
    EXPECT_FALSE(Shell().m_tipUpgrade->IsActive());
    EXPECT_FALSE(CardOf(Archer).m_tipLevelUp->IsActive());
    EXPECT_EQ(CardOf(Archer).m_txtLevel->GetText(), "Lv.2");
}

TEST_F(CardCatalogTest, QuickTapsOnUpgradeEachPayThePriceOfTheLevelThatTheCardHas) {
    struct Case {
        int spare;
        CardSaveData after;
    };
    // Each result is the copies left and the copies spent. The prices are 2 and then 4: 5 copies
    // pay the first and leave 3, too few for the second; 6 pay both; of 50, 44 remain, because the
    // third tap finds the card at its highest level.
    const std::vector<Case> cases{{5, {3, 2}}, {6, {0, 6}}, {50, {44, 6}}};
    int hero = 0;
    for (const Case& c : cases) GiveCard(++hero, c.spare);
    OpenCatalog(1);

    hero = 0;
    for (const Case& c : cases) {
        OpenPopup(++hero);
        // The taps come faster than the popup updates, so a price taken from the displayed level
        // would be charged wrongly.
        for (int tap = 0; tap < 3; ++tap) TapUpgrade();
        EXPECT_EQ(Saved(hero), c.after) << c.spare;
        Tap({5, 500});  // Beside the popup.
    }
    OpenPopup(hero);
    EXPECT_EQ(PopupNumbers(), "Lv.3 MAX, 120, +1, 3.0s, 2");
    EXPECT_TRUE(Popup().m_btnLock->IsActive());
    EXPECT_THAT(Manager().CanLevelUpCards(), ElementsAre());
}

TEST_F(CardCatalogTest, AnEquippedCardTakesThePlaceOfTheDeckCardTapped) {
    OpenCatalog(5);
    BeginSwap(Ice);
    EXPECT_TRUE(Catalog().m_chooseBg->IsActive());
    // A swap that has begun outlasts a visit to another tab and 5 seconds of waiting.
    OpenTab(View_ShellPage::MapTab);
    Run(5);
    OpenTab(View_ShellPage::CatalogTab);
    TapCard(2);
    Step();

    // Ice gets the second place, where card 2 was, and not the end of the deck. Card 2 joins the
    // collection at its place in the table's order.
    EXPECT_THAT(InReadingOrder(Catalog().BattleCardCells()), ElementsAre(1, 5, 3, 4));
    EXPECT_THAT(InReadingOrder(Catalog().CollectionCardCells()), ElementsAre(2, 6, 7, 8));
    EXPECT_FALSE(Catalog().m_chooseBg->IsActive());
    EXPECT_EQ(CardOf(Ice).BtnShowPopup()->Rotation(), NoRotation);
    RestartGame();
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1, 5, 3, 4));
}

TEST_F(CardCatalogTest, ATapOnTheCollectionCallsASwapOff) {
    OpenCatalog(6);
    BeginSwap(Ice);
    TapCard(6);
    EXPECT_EQ(MenuOf(6), "info equip");
    EXPECT_FALSE(CardOf(Archer).Arrow()->IsActive());
    // With the swap called off, this tap opens the archer's menu and leaves the deck as it was.
    TapCard(Archer);
    EXPECT_EQ(MenuOf(Archer), "info");
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1, 2, 3, 4));
}

}  // namespace
