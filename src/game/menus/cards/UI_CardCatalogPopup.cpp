/*
 * Shows one hero with the gain of the next level, and carries out the upgrade. Init stores the
 * hero's id, which the refresh methods and the upgrade then read. UpgradeCard pays and
 * recalculates at once but redraws the popup and the page after a short delay. TryHide brings the
 * shell back and switches the popup off, directly or when the hide cue completes.
 */
#include "game/menus/cards/UI_CardCatalogPopup.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/services/SaveBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataConfig.h"
#include "game/data/NewAudioController.h"
#include "game/data/Tables.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/HeroCards.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "orra/common/MonoExtensions.h"
#include "orra/common/Tools.h"

using namespace Engine;
using namespace Orra::Common;
using Corvane::UIController;

namespace {

// Indexes into the value lists, so the order must match the rows of m_descContent.
enum ValueRow { AttackRow, CooldownRow, RangeRow };

/// The new numbers appear at the height of the level-up effect.
constexpr float UpgradeRefreshSeconds = 0.4F;

}  // namespace

void UI_CardCatalogPopup::OnCreate() {
    m_btnUpgrade->onClick.Add(Bind<&UI_CardCatalogPopup::UpgradeCard>(this));
    Tools::AddButtonEvent(m_btnClose, Bind<&UI_CardCatalogPopup::TryHide>(this));
    Tools::AddButtonEvent(m_btnClose2, Bind<&UI_CardCatalogPopup::TryHide>(this));
    if (m_CueHide) m_CueHide->Completed.Add(Bind<&UI_CardCatalogPopup::SwitchOff>(this));
    // Gathers the texts in row order. RefreshText reads three of them through at(), which throws
    // if fewer rows are set.
    for (const ObjectRef& row : m_descContent) {
        m_txtValueBase.push_back(row->Child(2).Get<Text>());
        m_txtValueNext.push_back(row->Child(3).Get<Text>());
    }
}

void UI_CardCatalogPopup::Init(int heroId) {
    UIController::HidePage<View_ShellPage>();
    Object().SetActive(true);
    if (m_CueHide) m_CueHide->Stop();  // Else it would switch the popup off with the shell hidden.
    if (m_CueShow) m_CueShow->Play();
    m_cardId = heroId;
    GameData::UpdateCardNew(heroId);
    // Read from the manager here only; afterwards UpgradeCard counts it up itself.
    CurLevel = EnhanceManager::Instance().AttributeData().ValueOrDefault(heroId).lv;
    RefreshSelf();
}

void UI_CardCatalogPopup::RefreshSelf(bool /*ignored*/) {
    m_cardCell->Init(m_cardId);
    RefreshText();
    RefreshBtn();
}

void UI_CardCatalogPopup::RefreshText() {
    const Hero_Entity* hero = HeroCards::Row(m_cardId);
    if (!hero) return;
    m_txtTitle->SetText(hero->name);
    m_txtHeroDesc->SetText(hero->desc);

    const EnhanceManager& manager = EnhanceManager::Instance();
    // Both attacks are cut to whole numbers before they are subtracted, so the gain agrees with
    // the figures shown: 12.7 rising to 14.2 reads 12 and + 2.
    const int attack = TruncateToInt(manager.AttributeData().ValueOrDefault(m_cardId).atk1);
    // The level-up is simulated only below the top level, and the first value of the result is the
    // attack.
    const auto preview = CurLevel < manager.MaxCardLevel() ? manager.SimulateCardLevelUp(m_cardId) : std::nullopt;
    const int nextAttack = preview ? TruncateToInt(preview->front()) : 0;

    m_txtValueBase.at(AttackRow)->SetText(Fmt("{0}", attack));
    m_txtValueBase.at(CooldownRow)->SetText(Fmt("{0:.1f}s", hero->cd1));
    m_txtValueBase.at(RangeRow)->SetText(Fmt("{0}", hero->atk_cell));
    // A gain that truncation swallows, such as 12.2 to 12.8, still reads +1 instead of nothing.
    m_txtValueNext.at(AttackRow)->SetText(nextAttack > attack ? Fmt("+ {0}", nextAttack - attack) : "+1");
    // The gains for cooldown and range are hidden, as the preview is used for attack alone.
    m_txtValueNext.at(CooldownRow)->Object().SetActive(false);
    m_txtValueNext.at(RangeRow)->Object().SetActive(false);
}

void UI_CardCatalogPopup::RefreshBtn() {
    // Uses the same check as UpgradeCard, so the cover and the button agree on whether an upgrade
    // is possible.
    m_btnLock->SetActive(!EnhanceManager::Instance().AffordableUpgradeCost(m_cardId));
}

void UI_CardCatalogPopup::UpgradeCard() {
    // The price comes from the card itself: after an upgrade the cell shows the old level for a moment.
    const std::optional<int> cost = EnhanceManager::Instance().AffordableUpgradeCost(m_cardId);
    // No price means no upgrade, and the tap ends without a sound.
    if (!cost) return;
    NewAudioController::ClickBtn();

    // Lives until the method returns, so it spans both the payment and the recalculation. The
    // delayed callback runs outside it.
    const SaveBatch batch;
    GameData::UpgradeCard(m_cardId, *cost);
    EnhanceManager::Instance().OnCardLevelUp(m_cardId);
    // RefreshSelf does not reread the level, so without this RefreshText would test the old one
    // against the maximum.
    ++CurLevel;
    m_cardCell->PlayLevelUpAni();
    NewAudioController::PlayUI(DataConfig::AudioData().UILevelUp);
    // The callback reads m_cardId when it fires. If another hero has been opened by then, that
    // hero is redrawn.
    MonoExtensions::Delay(*this, UpgradeRefreshSeconds, [this] {
        RefreshSelf();
        UIController::GetPage<View_CardCatalogPage>()->RefreshCells();
    });
}

void UI_CardCatalogPopup::TryHide() {
    NewAudioController::ClickBtn();
    // The cells and the shell are brought up to date before the hide cue starts, so they are ready
    // while the popup is still closing.
    UIController::GetPage<View_CardCatalogPage>()->RefreshCells();
    UIController::ShowPage<View_ShellPage>();
    if (!m_CueHide) {
        SwitchOff();
    } else if (!m_CueHide->IsPlaying()) {
        // Further taps during the cue do not restart it.
        m_CueHide->Play();
    }
}
