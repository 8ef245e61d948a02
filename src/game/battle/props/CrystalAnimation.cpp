/*
 * Sets its object's height from a sine of the time, and adds a small turn in each frame.
 */
#include "game/battle/props/CrystalAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;

void CrystalAnimation::OnStart() { _initialPosition = Object().Position(); }

void CrystalAnimation::OnUpdate() {
    HandleFloating();
    HandleRotation();
}

void CrystalAnimation::HandleFloating() {
    const auto wave = static_cast<float>(std::sin(Time::Now() * floatSpeed));
    // Half the height goes each way: 0.5 gives 0.25 up and 0.25 down. Starting from the first
    // position each time prevents drift.
    Object().SetPosition(_initialPosition + Axis::Up * (floatHeight * wave * 0.5F));
}

void CrystalAnimation::HandleRotation() {
    // The turn stands on the left, so the axis is the world's. Normalising stops rounding errors
    // from building up.
    Object().SetRotation(glm::normalize(AngleAxis(rotateSpeed * Time::Delta(), rotateAxis) * Object().Rotation()));
}
