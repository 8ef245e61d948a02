/*
 * Runs the settings page: it opens over a held game, stores each switch as it is flipped, and
 * closes again. Initialise attaches the listeners, and PlayShowAnimation takes the hold and brings
 * the switches in line with GameData. The close buttons and the home button go through
 * BeginClosing, while PlayHideAnimation gives up the hold.
 */
#include "game/menus/settings/View_SettingPage.h"

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/data/GameData.h"
#include "game/data/NewAudioController.h"
#include "game/data/SceneNames.h"
#include "orra/common/Tools.h"

using namespace Engine;
using namespace Orra::Common;
using Corvane::UIController;

void View_SettingPage::Initialise() {
    m_btnHome->SetActive(!SceneNames::IsMenu(Scenes::ActiveName()));
    m_txtVersion->SetText("v" + Application::Current().version);

    Tools::AddButtonEvent(m_btnHome, Bind<&View_SettingPage::OnHomeButtonClicked>(this));
    Tools::AddButtonEvent(m_btnClose, Bind<&View_SettingPage::OnCloseButtonClicked>(this));
    Tools::AddButtonEvent(m_btnClose2, Bind<&View_SettingPage::OnCloseButtonClicked>(this));
    m_btnMusic.AddListener(Bind<&View_SettingPage::SetMusic>(this));
    m_btnSound.AddListener(Bind<&View_SettingPage::SetSound>(this));
    m_btnVibration.AddListener(Bind<&View_SettingPage::SetVibration>(this));
    if (m_CueHide) m_CueHide->Completed.Add([] { UIController::HidePage<View_SettingPage>(); });
}

void View_SettingPage::PlayShowAnimation() {
    GameSpeed::Hold(*this);
    // Flip works from the look that is showing, so each look must match its stored setting first.
    // With a stale look, the first press would store the value that is already there.
    m_btnMusic.SetState(GameData::IsMusicOn());
    m_btnSound.SetState(GameData::IsSfxOn());
    m_btnVibration.SetState(GameData::IsVibrationOn());
    if (m_CueHide) m_CueHide->Reset();
    if (m_CueShow) m_CueShow->Play();
    UIController::OnPageOpened(*this);
    UIController::OnPopupWindowOpened(*this);
}

void View_SettingPage::PlayHideAnimation() {
    GameSpeed::Release(*this);
    UIController::OnPageClosed(*this);
    UIController::OnPopupWindowClosed(*this);
}

void View_SettingPage::OnCloseButtonClicked() {
    // Without this check, a second press during the hide cue would click and start the cue again.
    if (m_CueHide && m_CueHide->IsPlaying()) return;
    BeginClosing();
}

void View_SettingPage::OnHomeButtonClicked() {
    BeginClosing();
    GameSpeed::Choose(1);
    // With a hide cue the page is still showing here, so the hold is given up before the level is
    // quit, without waiting for the cue to end.
    GameSpeed::Release(*this);
    LevelManager::Instance().OnLevelQuit();
}

void View_SettingPage::BeginClosing() {
    NewAudioController::ClickBtn();
    if (m_CueHide) {
        // The listener from Initialise hides the page once the cue completes.
        m_CueHide->Play();
    } else {
        UIController::HidePage<View_SettingPage>();
    }
}

// Each switch clicks after its change, so that switching the sound off is silent.

void View_SettingPage::SetMusic() {
    // The look after the flip decides the stored value.
    GameData::SetIsMusicOn(m_btnMusic.Flip());
    NewAudioController::SetMusicState(GameData::IsMusicOn());
    NewAudioController::ClickBtn();
}

void View_SettingPage::SetSound() {
    GameData::SetIsSfxOn(m_btnSound.Flip());
    NewAudioController::SetSoundState(GameData::IsSfxOn());
    NewAudioController::ClickBtn();
}

void View_SettingPage::SetVibration() {
    GameData::SetIsVibrationOn(m_btnVibration.Flip());
    NewAudioController::SetVibrationState(GameData::IsVibrationOn());
    NewAudioController::ClickBtn();
}
