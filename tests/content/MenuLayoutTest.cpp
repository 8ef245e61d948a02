/*
 * Opens the menus with the loaded tables on several screen sizes and measures where texts,
 * buttons, popups and pictures land in screen pixels. Free functions work out rectangles: what an
 * object shows, what a text's letters need, and how two areas relate. The fixture sets the screen
 * and the tables before a test opens the menus, and its page check is repeated after each step
 * through the maps, heroes and enhancements. The other tests tap through the ladder and the
 * catalog and compare the measured areas with the space between the bars or with each other.
 */
#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "game/data/TableLoader.h"
#include "game/menus/MenuTest.h"
#include "game/menus/View_ComicPage.h"

using namespace Engine;

namespace {

// Each side of the inner rectangle may stick out by up to half a pixel, so that rounding in the
// layout does not fail a test.
bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float Rounding = 0.5F;
    return inner.x >= outer.x - Rounding && inner.y >= outer.y - Rounding &&
           inner.Max().x <= outer.Max().x + Rounding && inner.Max().y <= outer.Max().y + Rounding;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    // Clamping to the low corner gives rectangles that do not meet a size of zero, never a
    // negative one. For 0 to 10 and 20 to 30, low is 20 and the smaller maximum is 10, so high
    // becomes 20 and the width 0.
    const Vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// What the pictures and the words in an object cover of the screen.
Rect ShownArea(const SceneObject& object) {
    std::optional<Rect> area;
    const auto add = [&](const Graphic& graphic) {
        // A hidden or fully transparent graphic still has a rectangle, which would stretch the
        // area beyond what a player sees.
        if (!graphic.IsShown() || graphic.colour.a <= 0) return;
        const Rect part = graphic.Rectangle().ScreenRect();
        // The first part seeds the area. Growing from a default rectangle instead would draw its
        // position into the union.
        if (!area) area = part;
        const Vec2 low = glm::min(area->Min(), part.Min());
        const Vec2 high = glm::max(area->Max(), part.Max());
        area = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    for (const Ref<Image>& image : object.GetAllInChildren<Image>()) add(*image);
    for (const Ref<Text>& text : object.GetAllInChildren<Text>()) add(*text);
    return area.value_or(Rect{});
}

/// The letters of a text with their outline, and the room that they need round them to be read with ease.
Rect LegibleAreaOf(const Text& text) {
    const Rect box = text.Rectangle().ScreenRect();
    const float scale = text.Object().WorldScale().x;
    const Vec2 size = text.TextSize() * scale;
    // The room left over in the box is shared out by the alignment. With a box 100 wide, letters
    // 40 wide and an alignment of 0.5, the letters start 30 from the left edge.
    const Vec2 corner = box.Min() + (box.Size() - size) * text.style.alignment;
    // The margin is the outline plus a tenth of the font size, both scaled to the screen. An
    // outline of 2 and a size of 30 at scale 1 give 5 on each side, so the area grows by 10 in
    // each direction.
    const float room = (text.style.outline + text.style.size / 10) * scale;
    return {corner.x - room, corner.y - room, size.x + 2 * room, size.y + 2 * room};
}

/// The menus with the game's own tables, whose names and descriptions have to fit.
class MenuLayoutTest : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    MenuLayoutTest() {
        // This runs before the test body, so the menus are laid out for the size under test from
        // the moment they open.
        std::tie(Screen::Current().width, Screen::Current().height) = GetParam();
        Tables::Current() = LoadTables(Application::Current().assetFolder / "tables");
    }

    /// Every text fits its place and the screen, and every button is wide enough for a finger.
    void ExpectAGoodPage() {
        // Time passes before anything is measured, so callers need no wait of their own after a
        // tap.
        Run(0.4F);
        const Rect screen = Screen::Current().SafeArea();
        for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
            if (!text->IsShown()) continue;
            const Rect area = text->Rectangle().ScreenRect();
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            // Only the horizontal extent is held against the screen. A row that is scrolled above
            // or below the edge is no failure.
            EXPECT_TRUE(area.Min().x >= 0 && area.Max().x <= screen.width) << text->GetText();
        }
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            const Ref<Image> face = button->Object().Get<Image>();
            // The insets are taken off because they do not answer to touch: a face 140 wide with
            // insets of 30 in total leaves 110 and fails.
            EXPECT_GE(face->Rectangle().Width() - face->raycastInsets.Total().x, 120) << button->Object().Name();
        }
    }

    /// Where the shell's top bar and its tabs leave the pages to be seen.
    static Rect SpaceBetweenTheBars() {
        const Rect top = Shell().m_btnSetting->Parent()->Get<RectTransform>()->ScreenRect();
        const Rect bottom = Tab(View_ShellPage::CatalogTab).Parent()->Get<RectTransform>()->ScreenRect();
        // Screen y grows upwards, so the space starts at the upper edge of the tabs and ends at
        // the lower edge of the top bar. With tabs up to 100 and a bar from 1100, it is 1000 high.
        return {0, bottom.Max().y, Screen::Current().Size().x, top.Min().y - bottom.Max().y};
    }
};

// The shapes run from a small 9:16 screen over a tall 9:20 one to a broad 3:4 one, and every
// TEST_P of this suite runs on all three.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         testing::Values(std::pair{360, 640}, std::pair{540, 1200}, std::pair{900, 1200}));

TEST_P(MenuLayoutTest, EveryMapHeroAndEnhancementFits) {
    const Tables& tables = Tables::Current();
    GameData::GoldIncrease(999999);
    for (const Hero_Entity& hero : tables.hero.Data) GiveCard(hero.id, 999);
    OpenMenus(tables.map.Data.back().id);
    // Starts at the last map and goes left until the arrow is gone. The check stands in both the
    // first and the last part of the loop, so the page is measured before the first tap and after
    // each one, the final page included.
    for (ExpectAGoodPage(); MapPage().m_btnLeftArrow->IsActive(); ExpectAGoodPage()) TapOn(*MapPage().m_btnLeftArrow);

    OpenTab(View_ShellPage::CatalogTab);
    for (const Hero_Entity& hero : tables.hero.Data) {
        OpenPopup(hero.id);
        ExpectAGoodPage();
        TapOn(*Popup().m_btnClose);
    }

    OpenTab(View_ShellPage::EnhanceTab);
    for (const Enhance_Entity& row : tables.enhance.Data) {
        // Row ids count from 1 and list items from 0, so row 1 is scrolled to as item 0.
        Ladder().ScrollToItem(row.id - 1, 500);
        TapRung(row.id);
        ExpectAGoodPage();
        TapOn(*Rung(row.id).BtnUpgrade());
        // The purchase gets time to play out before the ladder is scrolled to the next rung.
        Run(0.8F);
    }

    Manager().ClaimProgressReward(&tables.rewardProgress.Data.back());
    PageOf<View_HeroUnlockPage>().Init(Ice);
    Corvane::UIController::ShowPage<View_ComicPage>();
    Run(6);
    ExpectAGoodPage();
}

// Wherever the ladder has been scrolled to, and however little of a medal shows.
TEST_P(MenuLayoutTest, EveryLadderPopupOpensWholeBetweenTheBars) {
    GameData::GoldIncrease(999999);
    GameData::SetEnhanceData({3, 1, 2, 3, 0});
    OpenMenus(3);
    OpenTab(View_ShellPage::EnhanceTab);
    const Rect space = SpaceBetweenTheBars();
    int opened = 0;
    constexpr float LeastShownPixels = 4;
    for (float offset = 0; offset <= Ladder().MaxOffset(); offset += 140) {
        for (int index = 0; index < Ladder().ItemCount(); ++index) {
            // The offset is set again for each rung, not just once per outer step, so that nothing
            // the previous popup did to the scroll position carries over.
            Ladder().SetOffset(offset);
            Step();
            const ObjectRef item = Ladder().ShownItem(index);
            const auto rung = item ? item->Get<UI_EnhanceCell>() : nullptr;
            // A rung that has no item at this offset cannot be tapped and is passed over.
            if (!rung) continue;
            const Rect medal = Intersection(IconOf(*rung).Get<RectTransform>()->ScreenRect(), space);
            if (medal.height < LeastShownPixels) continue;
            // The tap goes to the middle of the visible part. The centre of the whole medal could
            // lie under one of the bars.
            Tap(medal.Centre());
            Run(0.4F);
            ASSERT_TRUE(rung->IsUpgradePopupShow()) << "rung " << index + 1 << " at " << offset;
            EXPECT_TRUE(Encloses(space, ShownArea(*rung->UpgradePopup))) << "rung " << index + 1 << " at " << offset;
            rung->HideAllUpgradPopup();
            ++opened;
        }
    }
    // Rungs are skipped freely above, so this makes sure that the loop really opened popups.
    EXPECT_GT(opened, 20);
}

// The page scrolls the next rung to a height of its own; the foot with the title is in view until the second
// purchase.
TEST_P(MenuLayoutTest, TheLadderOpensWithItsTitleWholeInViewUntilTheSecondPurchase) {
    GameData::GoldIncrease(999999);
    OpenMenus(3);
    OpenTab(View_ShellPage::EnhanceTab);
    const Rect space = SpaceBetweenTheBars();
    for (int bought = 0; bought <= 1; ++bought) {
        // The texts are looked up in each pass, after the tabs have been switched, and not kept
        // from the pass before.
        const auto texts = PageOf<View_EnhancePage>().Object().GetAllInChildren<Text>();
        const auto title =
            std::ranges::find(texts, "Enhancements", [](const Ref<Text>& text) { return text->GetText(); });
        ASSERT_NE(title, texts.end());
        // The parent of the title is measured, so that whatever is shown beside the title has to
        // be in view as well.
        EXPECT_TRUE(Encloses(space, ShownArea(*(*title)->Object().Parent()))) << bought << " bought";

        // Pass 0 checks the view and then buys rung 1, pass 1 checks it with one rung bought and
        // then buys rung 2. Leaving the tab and coming back makes the page open anew for the next
        // check.
        TapRung(bought + 1);
        TapOn(*Rung(bought + 1).BtnUpgrade());
        Run(0.8F);
        OpenTab(View_ShellPage::MapTab);
        OpenTab(View_ShellPage::EnhanceTab);
    }
}

TEST_P(MenuLayoutTest, ALockedHeroShowsItsNameClearOfThePadlock) {
    OpenMenus(1);
    OpenTab(View_ShellPage::CatalogTab);
    int locked = 0;
    for (const auto& cell : Catalog().CollectionCardCells()) {
        if (!cell->m_goLock->IsActiveInTree()) continue;
        ++locked;
        const Rect name = LegibleAreaOf(*cell->m_txtName);
        for (const Ref<Image>& picture : cell->m_goLock->GetAllInChildren<Image>()) {
            if (ObjectRef(picture->Object()) == cell->m_goLock) continue;  // The shade that dims the card.
            EXPECT_FALSE(Overlap(picture->Rectangle().ScreenRect(), name)) << cell->m_txtName->GetText();
        }
    }
    // Without a locked card the loop would compare nothing and still pass.
    EXPECT_GT(locked, 0);
}

}  // namespace
