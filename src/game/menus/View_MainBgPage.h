#pragma once

#include "corvane/pages/UIPage.h"

/// The backdrop of the menus, which follows the map that is being looked at.
class View_MainBgPage : public Corvane::UIPage {
public:
    static constexpr int BackgroundCount = 5;

    Engine::ObjectRef m_bgNode;  ///< One child per background.

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void RefreshBg(int index);
};
