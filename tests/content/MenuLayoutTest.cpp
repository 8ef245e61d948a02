#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "game/data/TableLoader.h"
#include "game/menus/MenuTest.h"
#include "game/menus/View_ComicPage.h"

using namespace Engine;

namespace {

/// The menus with the game's own tables, whose names and descriptions have to fit.
class MenuLayoutTest : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    MenuLayoutTest() {
        std::tie(Screen::Current().width, Screen::Current().height) = GetParam();
        Tables::Current() = LoadTables(Application::Current().assetFolder / "tables");
    }

    /// Every text fits its place and the screen, and every button is wide enough for a finger.
    void ExpectAGoodPage() {
        Run(0.4F);
        const Rect screen = Screen::Current().SafeArea();
        for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
            if (!text->IsShown()) continue;
            const Rect area = text->Rectangle().ScreenRect();
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            EXPECT_TRUE(area.Min().x >= 0 && area.Max().x <= screen.width) << text->GetText();
        }
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            const Ref<Image> face = button->Object().Get<Image>();
            EXPECT_GE(face->Rectangle().Width() - face->raycastInsets.Total().x, 120) << button->Object().Name();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         testing::Values(std::pair{360, 640}, std::pair{540, 1200}, std::pair{900, 1200}));

TEST_P(MenuLayoutTest, EveryMapHeroAndEnhancementFits) {
    const Tables& tables = Tables::Current();
    GameData::GoldIncrease(999999);
    for (const Hero_Entity& hero : tables.hero.Data) GiveCard(hero.id, 999);
    OpenMenus(tables.map.Data.back().id);
    for (ExpectAGoodPage(); MapPage().m_btnLeftArrow->IsActive(); ExpectAGoodPage()) TapOn(*MapPage().m_btnLeftArrow);

    OpenTab(View_ShellPage::CatalogTab);
    for (const Hero_Entity& hero : tables.hero.Data) {
        OpenPopup(hero.id);
        ExpectAGoodPage();
        TapOn(*Popup().m_btnClose);
    }

    OpenTab(View_ShellPage::EnhanceTab);
    for (const Enhance_Entity& row : tables.enhance.Data) {
        Ladder().ScrollToItem(row.id - 1, 500);
        TapRung(row.id);
        ExpectAGoodPage();
        TapOn(*Rung(row.id).BtnUpgrade());
        Run(0.8F);
    }

    Manager().ClaimProgressReward(&tables.rewardProgress.Data.back());
    PageOf<View_HeroUnlockPage>().Init(Ice);
    Corvane::UIController::ShowPage<View_ComicPage>();
    Run(6);
    ExpectAGoodPage();
}

}  // namespace
