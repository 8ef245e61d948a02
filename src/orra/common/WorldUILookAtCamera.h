#pragma once

#include "engine/core/Component.h"

/// Hands its object to the `UILookCameraManager`, puts it on the layer for UI in the world, and is gone.
class WorldUILookAtCamera : public Engine::Component {
private:
    void OnStart() override;
};
