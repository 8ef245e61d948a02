/*
 * Shows the gold of a finished battle and takes the player to the menu. The win page presents the
 * map's full reward and the lose page the share that `AreaManager` works out; both pass through
 * `Present`. The continue button then releases the menu scene, whose load `LevelManager` holds.
 */
#include "game/battle/pages/SettlementPages.h"

#include "corvane/pages/UIController.h"
#include "engine/ui/Text.h"
#include "game/battle/Feedback.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/waves/AreaManager.h"
#include "game/data/NewAudioController.h"
#include "game/data/Tables.h"
#include "orra/common/Tools.h"

using namespace Engine;
using namespace Orra::Common;

void SettlementPage::Initialise() { Tools::AddButtonEvent(m_btnContinue, Bind<&SettlementPage::OnContinue>(this)); }

void SettlementPage::Present(int gold) {
    GameSpeed::Choose(1);
    Feedback::Play(m_CueShow);
    Feedback::Play(m_CueSoundShow);
    m_txtCoinNum->SetText(Fmt("{0}", gold));
    Corvane::UIController::OnPageOpened(*this);
}

void SettlementPage::PlayHideAnimation() { Corvane::UIController::OnPageClosed(*this); }

void SettlementPage::OnContinue() {
    NewAudioController::ClickBtn();
    StartRoutine(LoadSceneAsync());
}

// Without a load there is nothing to release, and the routine ends at once. Otherwise it looks
// once a frame until the load has reached the point where it is held, and only then lets the menu
// take over.
Routine SettlementPage::LoadSceneAsync() {
    const SceneLoad menu = LevelManager::Instance().LoadSceneAsync;
    if (!menu) co_return;
    while (menu.Progress() < SceneLoad::HeldProgress) co_await NextFrame();
    menu.AllowActivation();
}

void View_SettlementWinPage::PlayShowAnimation() {
    m_goConfetti->SetActive(true);
    Present(AreaManager::Instance().Map_Entity().reward_gold);
}

void View_SettlementWinPage::PlayHideAnimation() {
    m_goConfetti->SetActive(false);
    SettlementPage::PlayHideAnimation();
}

void View_SettlementLosePage::PlayShowAnimation() { Present(AreaManager::Instance().GoldShare()); }
