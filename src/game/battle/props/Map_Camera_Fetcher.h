#pragma once

#include "engine/core/Component.h"

/// Gives the default virtual camera the values that frame its map.
class Map_Camera_Fetcher final : public Engine::Component {
public:
    bool enableFov = false;
    float cameraFov = 10;
    bool enableOffset = false;
    Engine::Vec3 cameraOffset{-360, 540, -390};
    bool enableAim = false;
    Engine::Vec3 cameraAim{0, 48, 0};

private:
    void OnStart() override;
};
