#include "content/maps/Maps.h"
#include "content/pages/menus/MenuPages.h"
#include "content/pages/menus/Ornaments.h"
#include "game/menus/View_MapPage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

/// From the bottom to the middle of the start button, which stands high enough that the guides' highlight round
/// it does not reach the raised tab below.
constexpr float ButtonRow = TabBarHeight + 216;

void AddHeading(View_MapPage& page) {
    SceneObject& root = page.Object();
    page.m_txtMapName = Ribbon(root, "", At(Anchor::Top, {0, -TopBarHeight - 130}, {860, 160}), Palette::Blue);
    SceneObject& pill =
        Panel(root, "Record", "panel_pill", At(Anchor::Top, {0, -TopBarHeight - 245}, {400, 72})).Object();
    page.m_txtMapRecord = Label(pill, "Text", "", Fill({.left = 24, .right = 24}), Heavy(44), Palette::Yellow);
}

void AddIsland(View_MapPage& page) {
    SceneObject& stage = Node(page.Object(), "Stage", At({0, -10}, {960, 960}));
    Image& island = Icon(stage, "Map", {}, Fill(Insets::All(10)));
    AddIdleCue(island.Object(), {Track::Move(island.Object(), Axis::Up, Swing(8, 4))});
    page.m_imgMap = island;
    page.m_spriteMap = Maps::Pictures();

    const auto arrow = [&](const char* name, float side) -> SceneObject& {
        Button& button = IconButton(stage, name, Paint::Blue, At({side * 464, 0}, {120, 140}), "icon_chevron");
        if (side < 0) button.Object().Child(0).SetLocalRotation(AngleAxis(180, Axis::Forward));
        return button.Object();
    };
    page.m_btnLeftArrow = arrow("Previous", -1);
    page.m_btnRightArrow = arrow("Next", 1);
}

// The box is nearly as large as the window of the guide's highlight round it, 270 units.
void AddGift(View_MapPage& page) {
    SceneObject& node = Node(page.Object(), "Reward", At(Anchor::Bottom, {-396, ButtonRow + 24}, {200, 200}));
    SceneObject& shine = AddSunburst(node, Fill(Insets::All(-90)), Palette::Yellow);
    shine.SetActive(false);
    Image& box = Icon(node, "Gift", Sprite("icon_gift"), Fill());
    box.raycastTarget = true;
    SceneObject& gift = box.Object();
    // Over the foot of the box, so that the guide's highlight of the gift takes it in, and a little to the left
    // of the finger that points at the gift.
    SceneObject& pill = Panel(node, "Goal", "panel_pill", At(Anchor::Bottom, {-22, 4}, {216, 58})).Object();

    page.m_giftNode = node;
    page.m_btnGift = gift;
    page.m_txtGiftDesc = Label(pill, "Text", "", Fill({.left = 16, .right = 16}), Heavy(36));
    page.m_CueRewardClaim = AddCue(node, {Track::Show(shine), Track::Turn(gift, Axis::Forward, Shake(14, 0.7F)),
                                          Track::Scale(gift, Pulse(1, 1.14F, 0.7F))});
    page.m_CueRewardClaim->seconds = 1.3F;
    page.m_CueRewardIdle = AddCue(node, {Track::Turn(gift, Axis::Forward, Swing(3, 3))});
    page.m_CueRewardClaim->loop = page.m_CueRewardIdle->loop = true;
}

}  // namespace

void AddMapPage(SceneObject& canvas) {
    auto& page = AddPage<View_MapPage>(canvas);
    AddIsland(page);
    AddHeading(page);
    AddGift(page);
    // No wider than the window of the guides' highlight round it, 320 units, and nearly as high.
    const Frame start = At(Anchor::Bottom, {0, ButtonRow}, {300, 250});
    page.m_btnStart = TextButton(page.Object(), "Start", Paint::Orange, start, "START").Object();
}

}  // namespace Content::Ui
