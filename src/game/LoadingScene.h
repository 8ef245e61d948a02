#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

/// The first game code to run. It loads the save, and fills a bar while the next scene loads: the menus,
/// or a battle for a new player.
class LoadingScene : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::Text> m_txtSlider;

    void LoadSceneInBackground();
    void OnSDKReady(bool adConsent, bool trackingConsent);

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine Loading();
    /// Moves the bar up to its target, a step a frame.
    Engine::Routine LoadProgress();
    void ShowProgress(float percent);

    float m_targetProgress = 0;  ///< Both in percent.
    float m_currentProgress = 0;
    bool isSDKReady = false;
};
