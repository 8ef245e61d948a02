#pragma once

#include "corvane/pages/IPopupWindow.h"
#include "corvane/pages/UIPage.h"
#include "game/menus/settings/SwitchBtn.h"

namespace Engine {
class Cue;
class Text;
}  // namespace Engine

/// The three switches and, in a battle, the way out of it. The game is paused while it is open.
class View_SettingPage : public Corvane::UIPage, public Corvane::IPopupWindow {
public:
    SwitchBtn m_btnMusic;
    SwitchBtn m_btnSound;
    SwitchBtn m_btnVibration;
    Engine::ObjectRef m_btnClose;
    Engine::ObjectRef m_btnClose2;
    Engine::ObjectRef m_btnHome;
    Engine::Ref<Engine::Text> m_txtVersion;
    Engine::Ref<Engine::Cue> m_CueShow;  ///< Optional; in real time.
    Engine::Ref<Engine::Cue> m_CueHide;  ///< Optional; in real time. The page hides when it ends.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    bool IsOpened() const override { return IsPageDisplayed(); }

    void OnCloseButtonClicked();
    void OnHomeButtonClicked();
    void SetMusic();
    void SetSound();
    void SetVibration();

private:
    void BeginClosing();
};
