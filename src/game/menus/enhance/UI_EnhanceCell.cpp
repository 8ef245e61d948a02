/*
 * Draws one row of the enhancement table as a rung and sells it when it is the next in order.
 * Initialise derives the whole look from the saved position, and a tap on the icon opens the popup
 * with the buy button. A purchase writes the save data first and then tells the page, which reads
 * the new position and has two neighbouring cells play the two halves of the marker's move.
 * Because the list recycles cells, running motions must be stopped before a cell is set up again.
 */
#include "game/menus/enhance/UI_EnhanceCell.h"

#include "corvane/pages/UIController.h"
#include "engine/services/SaveBatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/DataConfig.h"
#include "game/data/ExcelConfig.h"
#include "game/data/NewAudioController.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "orra/common/IconManager.h"
#include "orra/common/Tools.h"
#include "orra/event/EventName.h"
#include "orra/event/EventSystem.h"

using namespace Engine;
using namespace Orra::Common;
using namespace Orra::Event;

namespace {

/// The marker takes this long to leave one cell, and as long again to reach the middle of the next.
constexpr float HalfMoveSeconds = 0.3F;

View_EnhancePage& Page() { return *Corvane::UIController::GetPage<View_EnhancePage>(); }

}  // namespace

void UI_EnhanceCell::OnCreate() {
    // Both icons get the same handler, since Initialise shows just one of them at a time.
    for (const auto& icon : {item, item_grey}) {
        Tools::AddButtonEvent(icon->Object(), Bind<&UI_EnhanceCell::ShowUpgradePopup>(this));
    }
    // A tap on the shading or on the marker counts as a tap beside the popup and closes the popups
    // of all the page's cells.
    for (const ObjectRef& backdrop : {ObjectRef(m_locktop->Object()), ObjectRef(m_lockdown->Object()), m_line}) {
        Tools::AddButtonEvent(backdrop, Bind<&UI_EnhanceCell::HideAllUpgradPopup>(this));
    }
}

// Listens only while enabled. Gold changes missed in the meantime do no harm to a recycled cell,
// because Initialise works out the tip afresh.
void UI_EnhanceCell::OnEnable() {
    EventSystem::AddListener(EventName::OnGoldChanged, Bind<&UI_EnhanceCell::RefreshGold>(this));
}

void UI_EnhanceCell::OnDisable() {
    EventSystem::RemoveListener(EventName::OnGoldChanged, Bind<&UI_EnhanceCell::RefreshGold>(this));
}

ObjectRef UI_EnhanceCell::Item() const { return item->Object(); }

// The null check matters once the whole ladder is bought: Next() is then null, and a cell without
// a row would otherwise compare equal to it.
bool UI_EnhanceCell::IsNext() const { return enhance_Entity && enhance_Entity == EnhanceLadder::Next(); }

void UI_EnhanceCell::Initialise(int index) {
    // Motions left from the cell's previous row would go on writing the slider, the shades and the
    // marker over the values set below.
    StopAnimating();
    // PlayLevelupEffect leaves the marker at the upper edge, so it is put back in the middle.
    PlaceLine(0);
    UpgradePopup->SetActive(false);
    enhanceId = index + 1;
    enhance_Entity = EnhanceLadder::Row(enhanceId);
    if (!enhance_Entity) return;
    cost = enhance_Entity->cost;
    // Text that names no kind falls back to the enum's zero value.
    enhance_UpType = ParseEnum<Enhance_UpType>(enhance_Entity->up_type).value_or(Enhance_UpType{});

    const auto& icons = IconManager::Instance().UpgradeCardIconDic;
    item->sprite = icons.ValueOrDefault(enhance_Entity->up_type);
    item_grey->sprite = icons.ValueOrDefault(enhance_Entity->up_type + "_Gray");

    // With position 3, rungs 1 and 2 are passed: full slider, no shade. Rung 3 is the last bought:
    // slider at 0.5, upper half shaded, marker shown. Rung 4 and those above have an empty slider
    // and both halves shaded. The two level-up effects must end on these same values, as the page
    // later redraws the cells through here.
    const bool isBought = enhanceId <= EnhanceLadder::Position();
    const bool isLastBought = enhanceId == EnhanceLadder::Position();
    const bool isPassed = isBought && !isLastBought;
    m_slider->SetValue(isPassed ? 1 : (isBought ? 0.5F : 0));
    m_locktop->fillAmount = isPassed ? 0 : 1;
    m_lockdown->fillAmount = isBought ? 0 : 1;
    item->Object().SetActive(isBought);
    item_grey->Object().SetActive(!isBought);
    item_color->Child(1).SetActive(isBought);
    m_line->SetActive(isLastBought);
    UpgradeTip->SetActive(IsNext() && GameData::IsGoldEnough(cost));
}

void UI_EnhanceCell::RefreshGold() {
    // IsNext also guarantees that enhance_Entity is not null when it is dereferenced.
    if (IsNext()) UpgradeTip->SetActive(EnhanceLadder::CanAfford(*enhance_Entity));
}

void UI_EnhanceCell::ShowUpgradePopup() {
    NewAudioController::ClickBtn();
    // A second tap on the icon closes the popup again.
    if (IsUpgradePopupShow()) {
        UpgradePopup->SetActive(false);
        return;
    }
    // Before the cell goes over the others: rungs that scroll into view are added at the end.
    Page().ShowWhole(*UpgradePopup->Get<RectTransform>());
    // Later siblings are drawn on top, so the popup covers the neighbouring rungs.
    Object().SetAsLastSibling();
    UpgradePopup->SetActive(true);
    Page().HideOtherPopup(this);

    txt_name->SetText(GetName());
    txt_Description->SetText(GetDestription());
    txt_Upgrade->SetText(Fmt("{0}", cost));
    txt_Upgrade_grey->SetText(Fmt("{0}", cost));
    // At most one of the two buttons is visible; a rung already bought, or one further up than the
    // next, shows neither.
    btn_Upgrade->SetActive(IsNext() && GameData::IsGoldEnough(cost));
    btn_Upgrade_grey->SetActive(IsNext() && !GameData::IsGoldEnough(cost));
    Tools::AddButtonEvent(btn_Upgrade, Bind<&UI_EnhanceCell::OnClickUpgrade>(this));
}

void UI_EnhanceCell::HideUpgradePopup() {
    UpgradeTip->SetActive(false);
    UpgradePopup->SetActive(false);
    Tools::RemoveAllButtonEvent(btn_Upgrade);
}

void UI_EnhanceCell::HideAllUpgradPopup() { Page().HideOtherPopup(nullptr); }

std::string UI_EnhanceCell::GetName() const {
    switch (enhance_UpType) {
        case Enhance_UpType::Player_Atk: return "HERO";
        case Enhance_UpType::Player_BaseHeart: return "CRYSTAL";
        default: return "MONSTER";
    }
}

// enhance_Entity is tested here because ReferenceEffect reads it without a check of its own.
std::string UI_EnhanceCell::GetDestription() const {
    // Six digits hide the noise that subtracting floats leaves.
    const std::string gain = Fmt("{:.6g}", enhance_Entity ? enhance_Entity->effect - ReferenceEffect() : 0);
    switch (enhance_UpType) {
        case Enhance_UpType::Player_Atk: return Fmt("All heroes' attack power increased by {0}%", gain);
        case Enhance_UpType::Player_BaseHeart: return Fmt("Crystal HP increased by {0}", gain);
        case Enhance_UpType::Enemy_MoveSpeed: return Fmt("Monster movement speed reduced by {0}%", gain);
        default: return Fmt("Monster spawn interval increased by {0}%", gain);
    }
}

// A row's effect is its kind's total. One that is still to buy is measured against what the player has
// of that kind; any other against the kind's previous row.
float UI_EnhanceCell::ReferenceEffect() const {
    // Suppose the player owns a row of this kind with effect 10, and two later rows have 20 and
    // 30. They show gains of 10 and 20, both counted from the owned row and not from each other.
    const Enhance_Entity* owned = EnhanceLadder::Row(GameData::EnhanceData().at(static_cast<int>(enhance_UpType)));
    if (owned && enhanceId > EnhanceLadder::Position()) return owned->effect;

    // The last match wins, so the table has to list a kind's rows by rising id. The first row of a
    // kind finds none and shows its full effect.
    float previous = 0;
    for (const Enhance_Entity& row : ExcelConfig::Instance().Enhance.Data) {
        if (row.id < enhanceId && row.up_type == enhance_Entity->up_type) previous = row.effect;
    }
    return previous;
}

void UI_EnhanceCell::OnClickUpgrade() {
    // Checked again at the click, because the buttons are set only when the popup opens and gold
    // or position may have changed since.
    if (!IsNext() || !GameData::IsGoldEnough(cost)) return;
    NewAudioController::PlayUI(DataConfig::AudioData().ui_efx_upgrade);

    const int kind = static_cast<int>(enhance_UpType);  // The page may reuse this cell for another row.
    // Lives until the method returns, so both slots and the payment fall within its scope.
    const SaveBatch batch;
    // The position moves on before the gold is spent, so a RefreshGold that follows already finds
    // the next rung in the right place.
    GameData::SetEnhanceData(0, enhanceId);
    GameData::SetEnhanceData(kind, enhanceId);
    GameData::GoldConsume(cost);
    HideUpgradePopup();
    Page().OnPurchaseFinish();
    EnhanceManager::Instance().OnEnhanceLevelUp(kind);
}

// Covers the upper half of the cell: the slider goes from 0.5 to 1 while the upper shade empties
// and the marker rises to the edge. In a cell 200 high, the marker travels from 0 to 100.
void UI_EnhanceCell::PlayLevelupEffect() {
    StopAnimating();
    const MotionOptions steady{.easing = Easing::Linear};
    MotionOptions thenHide = steady;
    thenHide.onComplete = [this] { m_line->SetActive(false); };
    const float lineY = m_line->Get<RectTransform>()->AnchoredPosition().y;
    m_motions = {
        Motion::Value(
            *this, 0.5F, 1, HalfMoveSeconds, [this](float value) { m_slider->SetValue(value); }, steady),
        Motion::Value(
            *this, 1, 0, HalfMoveSeconds, [this](float fill) { m_locktop->fillAmount = fill; }, steady),
        Motion::Value(
            *this, lineY, HalfHeight(), HalfMoveSeconds, [this](float y) { PlaceLine(y); }, thenHide),
    };
}

// Takes over where PlayLevelupEffect ends. The delay equals that effect's duration, so the marker
// enters at the lower edge just as it leaves the rung below, and the whole move takes 0.6 seconds.
void UI_EnhanceCell::PlayLevelupEffect2() {
    StopAnimating();
    Object().SetAsLastSibling();
    PlaceLine(-HalfHeight());
    const MotionOptions second{.easing = Easing::Linear, .delay = HalfMoveSeconds};
    MotionOptions firstShow = second;
    // Shown only when the delay is over, or the marker would be visible in two cells at once.
    firstShow.onStart = [this] { m_line->SetActive(true); };
    m_motions = {
        Motion::Value(
            *this, -HalfHeight(), 0, HalfMoveSeconds, [this](float y) { PlaceLine(y); }, firstShow),
        Motion::Value(
            *this, 1, 0, HalfMoveSeconds, [this](float fill) { m_lockdown->fillAmount = fill; }, second),
        Motion::Value(
            *this, 0, 0.5F, HalfMoveSeconds, [this](float value) { m_slider->SetValue(value); }, second),
    };
}

void UI_EnhanceCell::StopAnimating() {
    // The member is emptied before the first Kill, so no handle to a stopped motion stays behind.
    for (const Motion& motion : std::exchange(m_motions, {})) motion.Kill();
}

float UI_EnhanceCell::HalfHeight() const { return Object().Get<RectTransform>()->Height() / 2; }

// Measured from the middle of the cell; x is kept.
void UI_EnhanceCell::PlaceLine(float y) {
    RectTransform& line = *m_line->Get<RectTransform>();
    line.SetAnchoredPosition({line.AnchoredPosition().x, y});
}
