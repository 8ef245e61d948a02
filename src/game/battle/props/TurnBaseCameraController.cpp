/*
 * Makes the cameras follow `CameraTarget`, and then steers them by animating that target instead
 * of the cameras themselves.
 */
#include "game/battle/props/TurnBaseCameraController.h"

#include "corvane/camera/CameraController.h"
#include "engine/animation/Motion.h"

void TurnBaseCameraController::Init() { Corvane::CameraController::SetMainTarget(*CameraTarget); }

void TurnBaseCameraController::MoveTo(Engine::Vec3 targetPos, float cameraLookAtTime) {
    Engine::Motion::Move(*CameraTarget, targetPos, cameraLookAtTime);
}
