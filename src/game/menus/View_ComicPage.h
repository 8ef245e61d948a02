#pragma once

#include "corvane/pages/UIPage.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

/// Plays the opening comic with the game paused, and can be closed once it has ended. Nothing opens it.
class View_ComicPage : public Corvane::UIPage {
public:
    Engine::Ref<Engine::Button> m_btnClose;  ///< Starts disabled.
    /// In real time; its trigger "show" plays the clip "OpeningComicShow".
    Engine::Ref<Engine::Animator> m_ani;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    float m_aniLength = 0;
};
