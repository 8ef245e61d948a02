#pragma once

#include "corvane/pages/UIPage.h"

namespace Engine {
class Cue;
class Image;
class Text;
}  // namespace Engine

/// Announces the hero that a newly reached map has brought.
class View_HeroUnlockPage : public Corvane::UIPage {
public:
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_txtName;
    Engine::Ref<Engine::Cue> m_CueShow;  ///< Optional.
    Engine::ObjectRef m_goConfetti;
    Engine::ObjectRef m_btnCloseBg;  ///< Fills the screen.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void Init(int heroId);
};
