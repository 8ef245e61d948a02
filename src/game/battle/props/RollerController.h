/*
 * Keeps the speed and axis of a spin, which can be changed at any time and which `OnUpdate` reads
 * in each frame.
 */
#pragma once

#include <algorithm>

#include "engine/core/Component.h"

/// Spins its object about one of its own axes.
class RollerController final : public Engine::Component {
public:
    enum class RotationAxis { X, Y, Z };

    float rotationSpeed = 360;  ///< Degrees per second.
    RotationAxis rotationAxis = RotationAxis::X;

    // A negative speed becomes 0 here, while `ResumeRotation` takes any value, also one that
    // reverses the spin.
    void SetRotationSpeed(float newSpeed) { rotationSpeed = std::max(newSpeed, 0.0F); }
    void SetRotationAxis(RotationAxis axis) { rotationAxis = axis; }
    // The old speed is not kept: read `rotationSpeed` before pausing and hand it to
    // `ResumeRotation`.
    void PauseRotation() { rotationSpeed = 0; }
    void ResumeRotation(float previousSpeed) { rotationSpeed = previousSpeed; }

private:
    void OnUpdate() override;

    Engine::Vec3 currentRotationAxis = Engine::Axis::Right;
};
