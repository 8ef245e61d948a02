/*
 * Keeps one selected tab and shows the page that belongs to it. SelectTab stores the choice,
 * RefreshBtns swaps the looks of the tabs, and ShowTargetPage swaps the pages. The counters follow
 * the gold and gem events between showing and hiding, and the two tips are switched by calls from
 * outside.
 */
#include "game/menus/View_ShellPage.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/NewAudioController.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "orra/common/Tools.h"
#include "orra/event/EventName.h"
#include "orra/event/EventSystem.h"

using namespace Engine;
using namespace Orra::Common;
using namespace Orra::Event;
using Corvane::UIController;

namespace {

void OpenSettings() {
    UIController::ShowPage<View_SettingPage>();
    NewAudioController::ClickBtn();
}

}  // namespace

void View_ShellPage::Initialise() {
    m_selectedBtnTopIndex = MapTab;
    m_imgEnhance->sprite = EnhanceLadder::IsUnlocked() ? m_imgUnLockEnhance : m_imgLockEnhance;

    // Emptied along with the click handlers below, so that running Initialise again does not
    // double the entries or the clicks.
    m_btnSelected.clear();
    m_btnUnSelect.clear();
    for (int tab = 0; tab < std::ssize(m_btns); ++tab) {
        Button& button = *m_btns[tab]->Child(0).Get<Button>();
        button.onClick.Clear();
        // A locked enhance tab gets no handler, so a tap on it does nothing. The lock is read here
        // and for the icon above, so a later unlock shows only after another Initialise.
        if (tab != EnhanceTab || EnhanceLadder::IsUnlocked())
            button.onClick.Add({this, [this, tab] { SelectTab(tab); }});
        m_btnSelected.emplace_back(m_btns[tab]->Child(1));
        m_btnUnSelect.emplace_back(button.Object());
    }

    Tools::AddButtonEvent(m_btnSetting, Bind<&OpenSettings>());
    RefreshGold();
}

void View_ShellPage::PlayShowAnimation() {
    // Records that listeners are registered, for RemoveListeners to check.
    m_isNeedRemove = true;
    EventSystem::AddListener(EventName::OnGoldChanged, Bind<&View_ShellPage::RefreshGold>(this));
    EventSystem::AddListener(EventName::OnGemChanged, Bind<&View_ShellPage::RefreshGem>(this));
    RefreshBtns();
    UIController::OnPageOpened(*this);
}

void View_ShellPage::PlayHideAnimation() {
    RemoveListeners();
    UIController::OnPageClosed(*this);
}

void View_ShellPage::RemoveListeners() {
    // Reads and clears the flag in one step. Hiding the page can be followed by OnDisable, which
    // calls this too; the second call finds false and returns. A page disabled without being
    // hidden still drops its listeners.
    if (!std::exchange(m_isNeedRemove, false)) return;
    EventSystem::RemoveListener(EventName::OnGoldChanged, Bind<&View_ShellPage::RefreshGold>(this));
    EventSystem::RemoveListener(EventName::OnGemChanged, Bind<&View_ShellPage::RefreshGem>(this));
}

void View_ShellPage::SelectTab(int tab) {
    NewAudioController::ClickBtn();
    // Stored before the two calls below, because both read it.
    m_selectedBtnTopIndex = tab;
    RefreshBtns();
    ShowTargetPage();
}

void View_ShellPage::RefreshBtns() {
    for (int tab = 0; tab < std::ssize(m_btnSelected); ++tab) {
        m_btnSelected[tab]->SetActive(tab == m_selectedBtnTopIndex);
        // This object is also the tab's button, so the selected tab cannot be tapped again until
        // another one is chosen.
        m_btnUnSelect[tab]->SetActive(tab != m_selectedBtnTopIndex);
    }
}

// Hides all three pages before showing one, so it needs no record of which was open and two tab
// pages are not up together.
void View_ShellPage::ShowTargetPage() const {
    UIController::HidePage<View_CardCatalogPage>();
    UIController::HidePage<View_MapPage>();
    UIController::HidePage<View_EnhancePage>();
    if (m_selectedBtnTopIndex == CatalogTab) UIController::ShowPage<View_CardCatalogPage>();
    if (m_selectedBtnTopIndex == MapTab) UIController::ShowPage<View_MapPage>();
    if (m_selectedBtnTopIndex == EnhanceTab) UIController::ShowPage<View_EnhancePage>();
}

void View_ShellPage::RefreshGold() { m_txtGold->SetText(std::to_string(GameData::Gold())); }
void View_ShellPage::RefreshGem() { m_txtGem->SetText(std::to_string(GameData::Gem())); }

void View_ShellPage::RefreshUpgradeTip() {
    // Switched off first, so that each early return below leaves the tip hidden.
    m_tipUpgrade->SetActive(false);
    // The manager is queried only once it is initialised.
    if (!EnhanceManager::IsInitialized() || !Object().IsActiveInTree()) return;
    if (EnhanceManager::Instance().CanLevelUpCards().empty()) return;
    m_tipUpgrade->SetActive(true);
    if (m_CueTipUpgrade) m_CueTipUpgrade->Play();
}

void View_ShellPage::RefreshEnhanceTip(bool canEnhance) {
    // While the page is inactive the tip keeps its last state, unlike the upgrade tip, which is
    // cleared even then.
    if (!Object().IsActiveInTree()) return;
    m_tipEnhance->SetActive(canEnhance);
    // A cue that is already playing is left alone, so repeated calls do not restart it.
    if (canEnhance && m_CueTipEnhance && !m_CueTipEnhance->IsPlaying()) m_CueTipEnhance->Play();
}
