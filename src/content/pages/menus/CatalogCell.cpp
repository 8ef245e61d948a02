#include "content/pages/menus/CatalogCell.h"

#include "content/pages/menus/Ornaments.h"
#include "game/menus/cards/UI_CardCatalogCell.h"

using namespace Engine;

namespace Content::Ui {
namespace {

constexpr Frame BarFrame = At(Anchor::Bottom, {0, 30}, {196, 40});

/// What an owned and a locked card have in common.
SceneObject& AddFace(UI_CardCatalogCell& cell) {
    cell.m_imgRarityBg = Panel(cell.Object(), "Face", "panel_navy", Fill());
    SceneObject& face = cell.m_imgRarityBg->Object();
    cell.m_imgCard = Icon(face, "Portrait", {}, At(Anchor::Top, {0, -96}, {184, 184}));
    // Over the foot of the portrait, above the finger of a guide that points at the card.
    cell.m_txtName = Label(face, "Name", "", At(Anchor::Bottom, {0, 94}, {204, 44}), Heavy(38));
    return face;
}

void AddOwnedLook(UI_CardCatalogCell& cell, SceneObject& face) {
    SceneObject& button = Blocker(face, "Card", Colours::Clear).Object();
    cell.m_btnShowPopup = button.Add<Button>();
    cell.m_btnShowPopup->transition = ButtonTransition::None;
    Image& tag = Panel(button, "Level", "bar_back", At(Anchor::TopLeft, {60, -30}, {108, 48}));
    cell.m_txtLevel = Label(tag.Object(), "Text", "", Fill({.left = 10, .right = 10}), Heavy(34), Palette::Yellow);

    cell.m_Slider = Bar(face, "Copies", BarFrame, Palette::Grass);
    cell.m_txtSlider = Label(cell.m_Slider->Object(), "Text", "", Fill({.left = 12, .right = 12}), Heavy(32));

    cell.m_tipLevelUp = UpgradeMark(face, At(Anchor::TopRight, {-40, -50}, {68, 68}));  // It hops up to the edge.
    AddIdleCue(*cell.m_tipLevelUp, {Hop(*cell.m_tipLevelUp)});
}

void AddLockedLook(UI_CardCatalogCell& cell, SceneObject& face) {
    SceneObject& shade = Panel(face, "Lock", "panel_round", Fill(), Palette::Ink.WithAlpha(0.62F)).Object();
    Icon(shade, "icon_lock", At({0, 52}, {104, 104}));  // Over the face, clear of the name.
    Label(shade, "Text", "Locked", BarFrame, Heavy(34), Palette::Stone);
    cell.m_goLock = shade;
}

SceneObject& MenuButton(SceneObject& cell, const char* caption, Paint paint, int row) {
    // Narrow enough for the window of the guides' highlight round one, which must not reach the one above.
    const Frame frame = At(Anchor::Bottom, {0, 8 - 156 * row}, {176, 104});
    SceneObject& button = TextButton(cell, caption, paint, frame, caption).Object();
    AddCue(button, {PopIn(button)}).playOnEnable = true;
    button.SetActive(false);
    return button;
}

// The arrow hops below the card, outside the window of the guides' highlight round it.
void AddSwapLook(UI_CardCatalogCell& cell, SceneObject& face) {
    SceneObject& arrow =
        Icon(cell.Object(), "icon_arrow", At(Anchor::Bottom, {0, -80}, {100, 100}), Palette::Yellow).Object();
    AddIdleCue(arrow, {Hop(arrow, 20)});
    arrow.SetActive(false);
    cell.m_arrow = arrow;
    cell.m_CueShake = AddCue(face, {Track::Turn(face, Axis::Forward, Swing(2.5F, 0.32F))});
    cell.m_CueShake->loop = true;
}

void AddLevelUpEffect(UI_CardCatalogCell& cell, SceneObject& face) {
    SceneObject& effect = Node(cell.Object(), "LevelUp");
    SceneObject& flash = Panel(effect, "Flash", "panel_round", Fill(), Palette::White.WithAlpha(0)).Object();
    Sparkle(effect, "Stars", Fill(), StarBurst(26, 260));
    // The new numbers appear at 0.4 s, which also switches the effect off.
    AddCue(effect, {Track::Fade(flash, Pulse(0, 0.85F, 0.4F)), Track::Scale(face, Pulse(1, 1.12F, 0.4F)),
                    Track::Scale(flash, Pulse(1, 1.12F, 0.4F))})
        .playOnEnable = true;
    effect.SetActive(false);
    cell.m_aniLevelUp = effect;
}

}  // namespace

UI_CardCatalogCell& AddCatalogCell(SceneObject& parent, Vec2 anchor, Vec2 position) {
    SceneObject& root = Node(parent, "CardCell", At(anchor, position, CatalogCellSize));
    auto& cell = root.Add<UI_CardCatalogCell>();
    SceneObject& face = AddFace(cell);
    AddOwnedLook(cell, face);
    AddLockedLook(cell, face);
    AddLevelUpEffect(cell, face);
    AddSwapLook(cell, face);
    cell.m_upgradeBtn = MenuButton(root, "Upgrade", Paint::Green, 0);
    cell.m_infoBtn = MenuButton(root, "Info", Paint::Blue, 0);
    cell.m_equipBtn = MenuButton(root, "Equip", Paint::Orange, 1);
    return cell;
}

}  // namespace Content::Ui
