#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

/// A progress bar with its percentage. Nothing shows it.
class View_LoadingUI : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;

    /// `progress` runs from 0 to 1.
    void UpdateProgress(float progress);
};
