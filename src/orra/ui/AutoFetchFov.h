#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

/// Gives the camera on its object the field of view of the one on the parent, once.
class AutoFetchFov : public Engine::Component {
private:
    void OnStart() override {
        Object().Get<Engine::Camera>()->fieldOfView = Object().Parent()->Get<Engine::Camera>()->fieldOfView;
        Destroy();
    }
};
