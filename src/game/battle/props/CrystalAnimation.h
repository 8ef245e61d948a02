#pragma once

#include "engine/core/Component.h"

/// Makes its object hover and spin.
class CrystalAnimation final : public Engine::Component {
public:
    float floatHeight = 0.5F;                    ///< From the lowest point to the highest.
    float floatSpeed = 1;                        ///< Radians per second.
    float rotateSpeed = 30;                      ///< Degrees per second.
    Engine::Vec3 rotateAxis = Engine::Axis::Up;  ///< In the world.

    void HandleFloating();
    void HandleRotation();

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Vec3 _initialPosition{};
};
