/*
 * Drives the enhancement ladder through taps and checks what its rungs show and what a purchase
 * saves. OpenLadder supplies the gold and opens the tab, TapRung opens a rung's popup, and Buy
 * presses the button in it. Changes to the enhancement table or the saved rows are made before the
 * ladder opens, which then lays itself out from them. Run lets the marker finish its climb before
 * a rung is read.
 */
#include "engine/services/SaveStore.h"
#include "engine/ui/Slider.h"
#include "game/menus/MenuTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class EnhancePageTest : public MenuTest {
protected:
    void OpenLadder(int gold) {
        GameData::GoldIncrease(gold);
        OpenMenus();
        OpenTab(View_ShellPage::EnhanceTab);
    }
    void Buy(int id) {
        TapRung(id);
        TapOn(*Rung(id).BtnUpgrade());
    }
    // Scrolls first, because a rung can be found only while the list shows it. Items count from 0
    // and rows from 1, hence id - 1.
    std::string Describe(int id) {
        Ladder().ScrollToItem(id - 1, 600);
        TapRung(id);
        return Rung(id).txt_name->GetText() + ": " + Rung(id).txt_Description->GetText();
    }
    static void Lengthen(int rows) {
        auto& table = Tables::Current().enhance.Data;
        for (int id = static_cast<int>(table.size()) + 1; id <= rows; ++id) {
            table.push_back({id, "Player_Atk", static_cast<float>(10 * id), 100, 3});
        }
    }
    /// Its icon, how far the line runs through it, its two shades, and its marks.
    static std::string Look(int id) {
        // The shades are given as lower/upper. "Player_Atk 0.5 0/1 marker" is the last row bought:
        // the line stops halfway, the lower shade is gone and the upper one remains.
        const UI_EnhanceCell& rung = Rung(id);
        return Fmt("{} {} {}/{}{}{}", IconOf(rung).Get<Image>()->sprite.Name(), rung.m_slider->Value(),
                   rung.m_lockdown->fillAmount, rung.m_locktop->fillAmount, rung.m_line->IsActive() ? " marker" : "",
                   rung.UpgradeTip->IsActive() ? " tip" : "");
    }
};

TEST_F(EnhancePageTest, RowsAreBoughtInTurnAndTheMarkerClimbsWithThem) {
    OpenLadder(350);
    EXPECT_EQ(Look(1), "Player_Atk_Gray 0 1/1 tip");
    const int writes = SaveStore::Current().WriteCount();
    Buy(1);
    EXPECT_EQ(SaveStore::Current().WriteCount(), writes + 1);
    EXPECT_EQ(Look(1), "Player_Atk 0.5 0/1 marker");
    EXPECT_EQ(Look(2), "Player_BaseHeart_Gray 0 1/1 tip");
    // Row 1 adds 10%, so the attack of 60 becomes 66 as soon as the row is bought.
    EXPECT_FLOAT_EQ(GameData::AttributeData().At(Archer).atk1, 66);

    Buy(2);
    // The climb is caught midway: the line has filled rung 1 and is about halfway to its resting
    // value of 0.5 on rung 2.
    Run(0.45F);
    EXPECT_EQ(Look(1), "Player_Atk 1 0/0");
    EXPECT_NEAR(Rung(2).m_slider->Value(), 0.25F, 0.06F);
    Run(0.3F);
    EXPECT_EQ(Look(2), "Player_BaseHeart 0.5 0/1 marker");
    EXPECT_EQ(Look(3), "Enemy_MoveSpeed_Gray 0 1/1");
    // Of 350 gold, the rows took 100 and 200.
    EXPECT_EQ(Shell().m_txtGold->GetText(), "50");
    EXPECT_FALSE(Shell().m_tipEnhance->IsActive());

    GameData::GoldIncrease(250);
    EXPECT_EQ(Look(3), "Enemy_MoveSpeed_Gray 0 1/1 tip");
    EXPECT_TRUE(Shell().m_tipEnhance->IsActive());
    RestartGame();
    EXPECT_THAT(GameData::EnhanceData(), ElementsAre(2, 1, 2, 0, 0));
    EXPECT_EQ(GameData::EnhanceProfit()[1], 5);
}

TEST_F(EnhancePageTest, APurchaseWithoutTheGoldOrOutOfTurnChangesNothing) {
    GameData::SetEnhanceData({1, 1, 0, 0, 0});
    // Row 2 costs 200, so this is one short.
    OpenLadder(199);
    const auto expectNoPurchase = [](int gold) {
        EXPECT_THAT(GameData::EnhanceData(), ElementsAre(1, 1, 0, 0, 0));
        EXPECT_EQ(GameData::Gold(), gold);
    };
    TapRung(2);
    EXPECT_EQ(Rung(2).txt_Upgrade_grey->GetText(), "200");
    TapOn(*Rung(2).btn_Upgrade_grey);
    expectNoPurchase(199);

    // The gold goes while the popup still offers the row.
    GameData::GoldIncrease(1);
    // Tapping twice brings the popup up afresh, now with the full 200 gold in hand.
    TapRung(2);
    TapRung(2);
    GameData::GoldConsume(1);
    TapOn(*Rung(2).BtnUpgrade());
    expectNoPurchase(199);

    GameData::GoldIncrease(801);
    for (const int id : {1, 3}) {
        TapRung(id);
        EXPECT_FALSE(Rung(id).BtnUpgrade()->IsActive() || Rung(id).btn_Upgrade_grey->IsActive());
        // Neither button is there to tap, as row 1 is already bought and row 3 is not yet due. The
        // handler is called directly to show that it refuses by itself.
        Rung(id).OnClickUpgrade();
        expectNoPurchase(1000);
    }
}

TEST_F(EnhancePageTest, OnePopupIsOpenAtATimeAndATapOnTheShadeClosesIt) {
    OpenLadder(0);
    TapRung(1);
    TapRung(3);
    EXPECT_FALSE(Rung(1).IsUpgradePopupShow());
    EXPECT_TRUE(Rung(3).IsUpgradePopupShow());
    Tap({20, ScreenPoint(Rung(2).m_locktop->Object()).y});
    EXPECT_FALSE(Rung(3).IsUpgradePopupShow());
}

TEST_F(EnhancePageTest, ARowDescribesWhatItAdds) {
    Lengthen(7);  // The attack rows 1, 5 and 7 total 10, 20 and 70.
    OpenLadder(0);
    EXPECT_EQ(Describe(2), "CRYSTAL: Crystal HP increased by 5");
    EXPECT_EQ(Describe(3), "MONSTER: Monster movement speed reduced by 25%");
    EXPECT_EQ(Describe(4), "MONSTER: Monster spawn interval increased by 50%");
    // A row tells its gain over an earlier attack row, not its total. With nothing bought that is
    // the row before it: 70 - 20 = 50.
    EXPECT_EQ(Describe(7), "HERO: All heroes' attack power increased by 50%");

    GameData::SetEnhanceData({1, 1, 0, 0, 0});
    OpenLadder(0);
    // With row 1 bought, the gain is counted from there: 70 - 10 = 60.
    EXPECT_EQ(Describe(7), "HERO: All heroes' attack power increased by 60%");

    GameData::SetEnhanceData({7, 7, 6, 3, 4});
    OpenLadder(0);
    // Row 5 is already passed, so it is again compared with the attack row before it: 20 - 10 =
    // 10.
    EXPECT_EQ(Describe(5), "HERO: All heroes' attack power increased by 10%");
}

TEST_F(EnhancePageTest, TheLadderOpensAtTheNextRowAndGrowsToTheEndOfTheTable) {
    Lengthen(20);
    GameData::SetEnhanceData({12, 12, 6, 3, 4});
    OpenLadder(10000);
    // With 12 rows bought the ladder reaches seven rows further, to 19, and one more item forms
    // its top. The next purchase brings in row 20, where the table ends.
    EXPECT_EQ(Ladder().ItemCount(), 19 + 1);
    EXPECT_FALSE(PageOf<View_EnhancePage>().FirstCell());

    for (int id = 13; id <= 20; ++id) {
        Buy(id);
        Run(0.8F);
        EXPECT_EQ(Ladder().ItemCount(), 20 + 1);
        // Leaving the tab and coming back reopens the ladder, so every purchase but the first
        // starts from a reopened one.
        OpenTab(View_ShellPage::MapTab);
        OpenTab(View_ShellPage::EnhanceTab);
    }
    EXPECT_EQ(Ladder().ShownItem(20)->Name(), View_EnhancePage::TopTemplate);
    EXPECT_EQ(Look(20), "Player_Atk 0.5 0/1 marker");
    EXPECT_FALSE(Shell().m_tipEnhance->IsActive());

    // Cells that come round again must forget the rows that they showed.
    for (int swipe = 0; swipe < 10; ++swipe) {
        Press({60, 200});
        SlideTo({60, 800});
        Release({60, 800});
    }
    Run(1);
    EXPECT_EQ(Look(1), "Player_Atk 1 0/0");
    EXPECT_EQ(Look(2), "Player_BaseHeart 1 0/0");
}

}  // namespace
