#pragma once

#include "corvane/pages/UIPage.h"

namespace Engine {
class Cue;
class Text;
}  // namespace Engine

/// A page that ends the battle. It shows the gold that `LevelManager` has paid, and leads to the menu.
class SettlementPage : public Corvane::UIPage {
public:
    Engine::Ref<Engine::Text> m_txtCoinNum;
    Engine::Ref<Engine::Cue> m_CueShow;       ///< Optional.
    Engine::Ref<Engine::Cue> m_CueSoundShow;  ///< Optional.
    Engine::ObjectRef m_btnContinue;

    void Initialise() override;
    void PlayHideAnimation() override;
    void OnContinue();

protected:
    void Present(int gold);

private:
    Engine::Routine LoadSceneAsync();
};

class View_SettlementWinPage final : public SettlementPage {
public:
    Engine::ObjectRef m_goConfetti;

    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
};

/// After a defeat or a quit.
class View_SettlementLosePage final : public SettlementPage {
public:
    void PlayShowAnimation() override;
};
