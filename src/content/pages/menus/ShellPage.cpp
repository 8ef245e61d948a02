/*
 * Builds the frame round the menus: a top bar with the counters and the settings button, and a tab
 * bar with three tabs. AddBar makes the plate for both, and AddTab fills the lower one from left
 * to right while it records each tab in the page's m_btns. The marks are added after the tabs,
 * because AddTip finds its tab through that list.
 */
#include "content/pages/menus/MenuPages.h"
#include "content/pages/menus/Ornaments.h"
#include "game/menus/View_ShellPage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

constexpr Colour BarColour = Rgb(0x2B3A8C);
// Has to match the number of AddTab calls in AddTabBar, since each tab takes 1 / TabCount of the
// bar's width.
constexpr float TabCount = 3;

/// A bar along the top or the bottom edge, whose colour runs on beyond the safe area.
SceneObject& AddBar(SceneObject& page, std::string name, Vec2 edge, float height) {
    // The sign that leads from the edge into the screen. The centre of the bar lies half its
    // height inwards: -70 for a top bar of 140, and 105 for a bottom bar of 210.
    const float inwards = edge == Anchor::Top ? -1 : 1;
    SceneObject& bar = Node(page, std::move(name), Band(edge, inwards * height / 2, height));
    // Negative insets push the plate 300 units out on three sides. The side towards the middle of
    // the screen stays at 0, so the bar ends exactly at its height.
    Insets beyond = Insets::All(-300);
    (edge == Anchor::Top ? beyond.bottom : beyond.top) = 0;
    SceneObject& plate = Blocker(bar, "Plate", BarColour, Fill(beyond)).Object();
    // Mirrors the edge: the inner side of the top bar is its bottom, and that of the bottom bar is
    // its top.
    const Vec2 innerEdge = 1.0F - edge;
    // The rim covers the 8 units just inside the inner edge. The outline is centred 3 units
    // outside it, so it reaches from 7 units outside to 1 unit inside and leaves no gap between
    // the two.
    Blocker(plate, "Rim", Palette::Lighter(BarColour, 0.2F), Band(innerEdge, inwards * -4, 8));
    Blocker(plate, "Outline", Palette::Ink, Band(innerEdge, inwards * 3, 8));
    return bar;
}

void AddTopBar(View_ShellPage& page) {
    SceneObject& bar = AddBar(page.Object(), "TopBar", Anchor::Top, TopBarHeight);
    page.m_txtGold = Counter(bar, "Gold", "icon_gold", At(Anchor::Left, {205, 4}, {300, 72}));
    page.m_txtGem = Counter(bar, "Gem", "icon_gem", At(Anchor::Left, {535, 4}, {260, 72}));
    page.m_btnSetting =
        IconButton(bar, "Settings", Paint::Blue, At(Anchor::Right, {-80, 4}, {108, 108}), "icon_gear").Object();
}

/// Returns the icon of its unselected look.
Image& AddTab(View_ShellPage& page, SceneObject& bar, const std::string& caption, const std::string& icon) {
    // Read before the tab joins the list, so it is the tab's own place. The third tab gets 2 and
    // spans from 2/3 of the width to its end.
    const auto index = static_cast<float>(page.m_btns.size());
    SceneObject& tab = Node(bar, caption, {{index / TabCount, 0}, {(index + 1) / TabCount, 1}});
    page.m_btns.emplace_back(tab);

    // The clear blocker gives the tab a surface to press that is larger than its icon and caption.
    SceneObject& button = Blocker(tab, "Button", Colours::Clear).Object();
    button.Add<Button>();
    Image& picture = Icon(button, icon, At({0, 22}, {124, 124}));
    Label(button, "Caption", caption, At({0, -66}, {300, 50}), Heavy(38), Palette::Silver);

    SceneObject& selected = Panel(tab, "Selected", "button_blue", Fill({6, -30, 6, -60})).Object();
    SceneObject& raised = Icon(selected, icon, At(Anchor::Top, {0, -68}, {172, 172})).Object();
    Label(selected, "Caption", caption, At(Anchor::Top, {0, -188}, {320, 60}), Heavy(50));
    // The pop plays whenever the selected look is switched on, so whoever switches it need not
    // start the cue.
    AddCue(selected, {PopIn(raised)}).playOnEnable = true;
    return picture;
}

/// Gives the tab its mark, and returns the cue that makes the mark hop. At the top of its hop it stays on the
/// bar, where the window of a guide's highlight round the tab ends.
Cue& AddTip(SceneObject& tab) {
    // The top of the mark is 52 + 34 = 86 units above the middle of the tab. The default hop of 14
    // takes it to 100, under the 105 of the bar's half height.
    SceneObject& mark = Icon(tab, "badge_alert", At({104, 52}, {68, 68})).Object();
    mark.SetActive(false);
    Cue& cue = AddCue(mark, {Hop(mark)});
    cue.loop = true;
    return cue;
}

void AddTabBar(View_ShellPage& page) {
    SceneObject& bar = AddBar(page.Object(), "TabBar", Anchor::Bottom, TabBarHeight);
    // The order of these calls sets both the place on the bar and the index in m_btns, so it has
    // to agree with CatalogTab and EnhanceTab, which are used as indices below.
    AddTab(page, bar, "Heroes", "icon_cards");
    AddTab(page, bar, "Battle", "icon_sword");
    page.m_imgEnhance = AddTab(page, bar, "Enhance", "icon_enhance");
    // Keeps the icon's normal sprite next to the lock, so that it can be put back after the lock
    // has taken its place.
    page.m_imgUnLockEnhance = page.m_imgEnhance->sprite;
    page.m_imgLockEnhance = Sprite("icon_lock");

    page.m_CueTipUpgrade = AddTip(*page.m_btns[View_ShellPage::CatalogTab]);
    page.m_tipUpgrade = page.m_CueTipUpgrade->Object();
    page.m_CueTipEnhance = AddTip(*page.m_btns[View_ShellPage::EnhanceTab]);
    page.m_tipEnhance = page.m_CueTipEnhance->Object();
}

}  // namespace

void AddShellPage(SceneObject& canvas) {
    auto& page = AddPage<View_ShellPage>(canvas);
    AddTopBar(page);
    AddTabBar(page);
}

}  // namespace Content::Ui
