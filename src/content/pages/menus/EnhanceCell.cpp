#include "content/pages/menus/EnhanceCell.h"

#include "content/pages/menus/Ornaments.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"

using namespace Engine;

namespace Content::Ui {
namespace {

constexpr float RungHeight = 280;
/// A little smaller than the window of the guide's highlight round the first medal, 320 units.
constexpr float MedalSide = 240;
/// From the medal's middle to the bubble's, clear of the medal and inside a screen 1080 units wide.
constexpr float BubbleX = 324;
/// The buy button hangs from the bubble's lower edge: its middle lies this far below it.
constexpr float ButtonDrop = 18;
constexpr Vec2 ButtonSize{250, 200};
constexpr float RailWidth = 48;
/// Over the part of the ladder that has not been reached.
constexpr Colour Shade = Rgb(0x1B1F5C).WithAlpha(0.58F);
/// The shade and the marker run on beyond the safe area.
constexpr float Overhang = 600;

/// A plain rectangle that the pointer goes through. Unlike sprites, these meet without a seam at any scale.
Image& Strip(SceneObject& parent, std::string name, Colour colour, Frame frame) {
    return Icon(parent, std::move(name), {}, frame, colour);
}

void AddStorey(SceneObject& rung) {
    SceneObject& storey = Strip(rung, "Storey", Palette::Ink, At({}, {560, RungHeight})).Object();
    Strip(storey, "Wall", Palette::Bone, Fill({.left = 8, .right = 8}));
    Strip(storey, "SunnySide", Palette::Cream, At(Anchor::Left, {26, 0}, {36, RungHeight}));
    Strip(storey, "ShadySide", Rgb(0xD4BF98), At(Anchor::Right, {-38, 0}, {60, RungHeight}));
    Icon(storey, "tower_storey", Fill());
}

/// It recedes upwards, ahead of the marker.
Image& AddShade(SceneObject& rung, std::string name, float from, float to) {
    Image& shade = Blocker(rung, std::move(name), Shade, {{0, from}, {1, to}, {}, {Overhang, 0}});
    shade.mode = ImageMode::Filled;
    shade.fillFrom = FillFrom::Top;
    return shade;
}

/// Returns the groove.
SceneObject& AddRail(SceneObject& item, float to) {
    Image& rail = Strip(item, "Rail", Palette::Ink, {Anchor::Bottom, {0.5F, to}, {}, {RailWidth, 0}});
    return Strip(rail.Object(), "Groove", Palette::Slate, Fill({.left = 8, .right = 8})).Object();
}

Slider& AddProgress(SceneObject& groove) {
    Image& fill = Strip(groove, "Fill", Palette::Gold, Fill());
    fill.mode = ImageMode::Filled;
    fill.fillFrom = FillFrom::Bottom;
    auto& slider = groove.Add<Slider>();
    slider.fill = fill;
    return slider;
}

SceneObject& AddMarker(SceneObject& rung) {
    Frame frame = Band(Anchor::Centre, 0, 22);
    frame.sizeDelta.x = Overhang;
    SceneObject& line = Blocker(rung, "Marker", Palette::Ink, frame).Object();
    Blocker(line, "Gold", Palette::Gold, Fill({.top = 5, .bottom = 5}));
    return line;
}

void AddMedal(UI_EnhanceCell& cell) {
    SceneObject& medal = Node(cell.Object(), "Medal", At({}, Vec2(MedalSide)));
    Icon(medal, "medal_grey", Fill());
    Icon(medal, "medal_gold", Fill());
    cell.item_color = medal;

    const auto kindIcon = [&](const char* name) -> Image& {
        constexpr float Margin = 36;
        Image& icon = Icon(medal, name, {}, Fill(Insets::All(Margin)));
        icon.raycastTarget = true;
        icon.raycastInsets = Insets::All(-Margin);
        return icon;
    };
    cell.item = kindIcon("Icon");
    cell.item_grey = kindIcon("GreyIcon");

    cell.UpgradeTip = UpgradeMark(medal, At({-84, 76}, {92, 92}));
    AddIdleCue(*cell.UpgradeTip, {Hop(*cell.UpgradeTip)});
}

/// Returns its price. It is about as tall as the window of the guide's highlight round it, 270 units, so that
/// the highlight lights the button and not the bubble and the ground about it.
Text& AddBuyButton(SceneObject& bubble, std::string name, Paint paint) {
    SceneObject& button =
        PlainButton(bubble, std::move(name), paint, At(Anchor::Bottom, {0, -ButtonDrop}, ButtonSize)).Object();
    button.Get<Image>()->raycastInsets = Insets::All(-16);  // All of the guide's square.
    Icon(button, "icon_gold", At(Anchor::Left, {64, 6}, {68, 68}));
    return Label(button, "Price", "", Fill({104, 14, 24, 26}), Heavy(56));
}

/// Beside the medal. Its words stand clear above the window of the guide's highlight round the buy button.
/// The popup's rectangle holds the bubble and the button that hangs from it, with room round them: the page
/// scrolls all of it into view between the bars.
void AddBubble(UI_EnhanceCell& cell) {
    constexpr Vec2 BubbleSize{400, 380};
    constexpr float ButtonOverhang = ButtonDrop + ButtonSize.y / 2;
    constexpr float Room = 24;
    constexpr float Height = BubbleSize.y + ButtonOverhang + 2 * Room;
    constexpr float BubbleMiddle = 55;
    constexpr float Middle = BubbleMiddle + BubbleSize.y / 2 + Room - Height / 2;
    SceneObject& popup = Node(cell.Object(), "Popup", At({BubbleX, Middle}, {BubbleSize.x, Height}));
    Image& bubble = Panel(popup, "Bubble", "panel_cream", Fill({.top = Room, .bottom = ButtonOverhang + Room}));
    bubble.raycastTarget = true;
    SceneObject& face = bubble.Object();
    Icon(popup, "bubble_tail", At(Anchor::Left, {-10, BubbleMiddle - Middle - 20}, {48, 64}));
    AddCue(popup, {PopIn(popup, 0.8F)}).playOnEnable = true;
    popup.SetActive(false);

    cell.UpgradePopup = popup;
    cell.txt_name = Label(face, "Name", "", At(Anchor::Top, {0, -58}, {340, 64}), Heavy(54), Palette::Gold);
    cell.txt_Description = Label(face, "Description", "", Fill({28, 96, 28, 124}), Prose(40));
    cell.txt_Upgrade = AddBuyButton(face, "Buy", Paint::Green);
    cell.btn_Upgrade = cell.txt_Upgrade->Object().Parent();
    cell.txt_Upgrade_grey = AddBuyButton(face, "TooDear", Paint::Grey);
    cell.txt_Upgrade_grey->colour = Palette::Coral;
    cell.btn_Upgrade_grey = cell.txt_Upgrade_grey->Object().Parent();
}

void BuildRung(SceneObject& root) {
    Band(Anchor::Bottom, 0, RungHeight).ApplyTo(root);
    auto& cell = root.Add<UI_EnhanceCell>();
    AddStorey(root);
    cell.m_lockdown = AddShade(root, "LowerShade", 0, 0.5F);
    cell.m_locktop = AddShade(root, "UpperShade", 0.5F, 1);
    cell.m_line = AddMarker(root);
    cell.m_slider = AddProgress(AddRail(root, 1));
    AddMedal(cell);
    AddBubble(cell);
}

void BuildTop(SceneObject& root) {
    Band(Anchor::Bottom, 0, 640).ApplyTo(root);
    Icon(root, "tower_crown", At(Anchor::Bottom, {0, 120}, {680, 240}));
    Blocker(root, "Shade", Shade, Fill({-Overhang / 2, -2400, -Overhang / 2, 0}));  // Up to the top of any screen.
    AddRail(root, 0.22F);
    constexpr Vec2 CrystalAt{0, 380};
    AddSunburst(root, At(Anchor::Bottom, CrystalAt, {620, 620}), Palette::Cyan.WithAlpha(0.7F));
    SceneObject& crystal = Icon(root, "icon_crystal", At(Anchor::Bottom, CrystalAt, {300, 300})).Object();
    AddIdleCue(crystal, {Track::Move(crystal, Axis::Up, Swing(10, 3))});
}

}  // namespace

const Template LadderRung{View_EnhancePage::CellTemplate, BuildRung};
const Template LadderTop{View_EnhancePage::TopTemplate, BuildTop};

void AddLadderFoot(SceneObject& content, float height) {
    SceneObject& foot = Node(content, "Foot", Band(Anchor::Bottom, height / 2, height));
    Icon(foot, "tower_foot", At(Anchor::Top, {0, -130}, {900, 260}));
    AddProgress(AddRail(Node(foot, "Stub", Band(Anchor::Top, -30, 60)), 1)).SetValue(1);
    // After the first purchase the page opens with the second rung 310 below the middle of the view, which
    // leaves the top 195 of the foot in view where the view is least high (1570, on a screen 1920 high).
    Ribbon(foot, "Enhancements", At(Anchor::Top, {0, -112}, {600, 120}), Palette::Purple);
}

}  // namespace Content::Ui
