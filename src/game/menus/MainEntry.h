#pragma once

#include "engine/core/SceneObject.h"

namespace Corvane {
class UIController;
}

/// Starts the menu scene. It sets up the pages as it is created, so it comes after them in the scene.
class MainEntry : public Engine::Component {
public:
    Engine::Ref<Corvane::UIController> UIController;

private:
    void OnCreate() override;
    void OnStart() override;
};
