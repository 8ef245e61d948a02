/*
 * Builds the settings popup and hands its parts to `View_SettingPage`. Each setting is a row with
 * two finished buttons at the same spot, one that says ON and one that says OFF, and the page
 * receives both as a pair. Both are left active here, with the OFF look drawn last.
 */
#include "content/pages/CommonPages.h"
#include "content/ui/Pages.h"
#include "engine/ui/LayoutGroup.h"
#include "game/menus/settings/View_SettingPage.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Ui;

// The side mirrors the look: ON puts the caption at -42 and the knob at 68, OFF puts them at 42
// and -68.
SceneObject& SwitchLook(SceneObject& row, bool isOn) {
    const char* word = isOn ? "ON" : "OFF";
    const float side = isOn ? 1 : -1;
    SceneObject& look =
        PlainButton(row, word, isOn ? Paint::Green : Paint::Grey, At(Anchor::Right, {-140, 0}, {236, 104})).Object();
    Label(look, "Caption", word, At({-42 * side, 5}, {112, 70}), Heavy(44));
    Panel(look, "Knob", "panel_frame", At({68 * side, 3}, {104, 116}));
    return look;
}

SwitchBtn SwitchRow(SceneObject& panel, int index, const std::string& name, const std::string& icon) {
    // Rows are 162 apart and 146 tall, which leaves gaps of 16: indices 0, 1 and 2 land at -200,
    // -362 and -524.
    const float y = -200 - 162 * static_cast<float>(index);
    SceneObject& row = Panel(panel, name, "panel_round", At(Anchor::Top, {0, y}, {740, 146}), Inlay).Object();
    Icon(row, icon, At(Anchor::Left, {76, 0}, {96, 96}));
    Label(row, "Name", name, Fill({.left = 146, .right = 280}), Prose(56, Anchor::Left));
    return {.switchOn = SwitchLook(row, true), .switchOff = SwitchLook(row, false)};
}

}  // namespace

void AddSettingsPage(SceneObject& canvas) {
    auto& page = AddPage<View_SettingPage>(canvas);
    const Popup popup = AddPopup(page.Object(), "Settings", {860, 900});
    page.m_CueShow = popup.show;
    page.m_CueHide = popup.hide;
    page.m_btnClose = popup.close.Object();

    page.m_btnMusic = SwitchRow(popup.panel, 0, "Music", "icon_music");
    page.m_btnSound = SwitchRow(popup.panel, 1, "Sound", "icon_sound");
    page.m_btnVibration = SwitchRow(popup.panel, 2, "Vibration", "icon_vibration");

    // The menus have no home button, and the other one then moves to the middle.
    SceneObject& buttons = Node(popup.panel, "Buttons", Band(Anchor::Bottom, 180, 150));
    // Together the buttons take 320 + 30 + 390 = 740 units, the width of a switch row.
    auto& row = buttons.Add<HorizontalLayoutGroup>();
    row.childAlignment = Anchor::Centre;
    row.spacing = 30;
    page.m_btnHome = IconTextButton(buttons, "Home", Paint::Red, At({}, {320, 150}), "icon_home", "Quit").Object();
    page.m_btnClose2 = TextButton(buttons, "Continue", Paint::Green, At({}, {390, 150}), "Continue").Object();

    page.m_txtVersion = Label(popup.panel, "Version", "", Band(Anchor::Bottom, 62, 50), Prose(34), Palette::Wood);
}

}  // namespace Content
