#pragma once

#include "corvane/tween/Ease.h"
#include "engine/core/Component.h"

namespace Corvane {

/// What the tween engine is started with.
struct TweenSetUp {
    EasingSettings easingSettings;
    // How many cases each list holds before it has to grow.
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool verboseLogging = false;

    /// The cases move for as long as `host` lives.
    void StartTweensOn(Engine::SceneObject& host) const;
};

/// Starts the tween engine for its scene. It drops every case that is running, so it must come before
/// anything in the scene that starts one on being created or enabled.
class Initialiser_New : public Engine::Component, public TweenSetUp {
private:
    void OnCreate() override { StartTweensOn(Object()); }
};

}  // namespace Corvane
