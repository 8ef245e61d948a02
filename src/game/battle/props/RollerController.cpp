/*
 * Turns its object a little further in each frame, by an angle that follows the frame's length.
 */
#include "game/battle/props/RollerController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;

void RollerController::OnUpdate() {
    // The axis is chosen anew in each frame, so a change takes effect at the next update.
    switch (rotationAxis) {
        case RotationAxis::X: currentRotationAxis = Axis::Right; break;
        case RotationAxis::Y: currentRotationAxis = Axis::Up; break;
        case RotationAxis::Z: currentRotationAxis = Axis::Forward; break;
    }
    const Quat turn = AngleAxis(rotationSpeed * Time::Delta(), currentRotationAxis);
    // The turn stands on the right, which makes the axis the object's own.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}
