/*
 * Builds the popup that shows one hero's card, description and values, with a button to upgrade
 * it. The texts that depend on the hero start empty, and the popup component gets references to
 * the parts instead. Value rows stack by the number already added, so the order of the calls sets
 * both their place on the panel and their index in the component's list.
 */
#include "content/pages/menus/CatalogPopup.h"

#include "content/pages/menus/CatalogCell.h"
#include "content/ui/Pages.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/UI_CardCatalogPopup.h"

using namespace Engine;

namespace Content::Ui {
namespace {

void AddHero(UI_CardCatalogPopup& popup, SceneObject& panel) {
    // At 1.2 times its size the card is about 278 wide and ends near 349, clear of the
    // description, which starts at 920 - 290 - 230 = 400.
    popup.m_cardCell = AddCatalogCell(panel, Anchor::TopLeft, {210, -330});
    SceneObject& card = popup.m_cardCell->Object();
    card.SetLocalScale(Vec3(1.2F));
    card.Add<CanvasGroup>().blocksRaycasts = false;  // This card has no menu.
    popup.m_txtHeroDesc =
        Label(panel, "Description", "", At(Anchor::TopRight, {-290, -330}, {460, 380}), Prose(52, Anchor::Left));
}

void AddValueRow(UI_CardCatalogPopup& popup, SceneObject& panel, const char* name, const char* icon) {
    // The rows' middles come to -620, -744 and -868, 16 apart edge to edge. The last ends at 922
    // and the button begins at 982 on a panel 1200 high, so a fourth row would run into it.
    const float y = -620 - 124 * static_cast<float>(popup.m_descContent.size());
    SceneObject& row = Panel(panel, name, "panel_round", At(Anchor::Top, {0, y}, {780, 108}), Inlay).Object();
    Icon(row, icon, At(Anchor::Left, {66, 0}, {80, 80}));
    Label(row, "Name", name, At(Anchor::Left, {270, 0}, {280, 70}), Prose(48, Anchor::Left));
    // Value is aligned right and ends 185 from the row's edge; Gain is aligned left and starts at
    // 164. The two read as one figure, however long each is.
    Label(row, "Value", "", At(Anchor::Right, {-270, 0}, {170, 70}), Heavy(54, Anchor::Right));
    Label(row, "Gain", "", At(Anchor::Right, {-92, 0}, {144, 70}), Heavy(50, Anchor::Left), Palette::Lime);
    popup.m_descContent.emplace_back(row);
}

void AddUpgradeButton(UI_CardCatalogPopup& popup, SceneObject& panel) {
    const Frame frame = At(Anchor::Bottom, {0, 140}, {480, 156});
    Button& upgrade = TextButton(panel, "Upgrade", Paint::Green, frame, "Upgrade");
    popup.m_btnUpgrade = upgrade;

    // A grey copy over the button, part of it, so that a card that cannot be upgraded shows the button locked.
    Image& cover = Panel(upgrade.Object(), "Lock", "button_grey", Fill());
    cover.raycastTarget = true;
    Icon(cover.Object(), "icon_lock", At(Anchor::Left, {84, 8}, {84, 84}));
    // The left inset of 130 clears the padlock, which ends at 84 + 42 = 126.
    Label(cover.Object(), "Caption", "Upgrade", Fill({130, 14, 40, 28}), Heavy(64), Palette::Silver);
    popup.m_btnLock = cover.Object();
}

}  // namespace

UI_CardCatalogPopup& AddCatalogPopup(SceneObject& page) {
    SceneObject& root = Node(page, "Popup");
    // Switched off first, so that the popup is not active while its fields are still empty.
    root.SetActive(false);
    auto& popup = root.Add<UI_CardCatalogPopup>();
    const Popup frame = AddPopup(root, "", {920, 1200});
    popup.m_txtTitle = frame.title;
    popup.m_btnClose = frame.close.Object();
    popup.m_btnClose2 = frame.dim.Object();
    popup.m_CueShow = frame.show;
    popup.m_CueHide = frame.hide;

    AddValueRow(popup, frame.panel, "Attack", "icon_sword");
    AddValueRow(popup, frame.panel, "Cooldown", "icon_clock");
    AddValueRow(popup, frame.panel, "Range", "icon_range");
    AddUpgradeButton(popup, frame.panel);
    AddHero(popup, frame.panel);
    return popup;
}

}  // namespace Content::Ui
