/*
 * Copies the enabled values to the default camera once, at the start; values that are not enabled
 * leave the camera's own in place.
 */
#include "game/battle/props/Map_Camera_Fetcher.h"

#include "corvane/camera/CameraController.h"
#include "engine/render/VirtualCamera.h"

using namespace Corvane;

void Map_Camera_Fetcher::OnStart() {
    const auto* shot = CameraController::GetCamera(CameraType::DefaultCamera);
    // Without a default camera nothing is changed.
    if (!shot) return;
    Engine::VirtualCamera& camera = *shot->VirtualCamera();
    if (enableFov) camera.fieldOfView = cameraFov;
    if (enableOffset) camera.followOffset = cameraOffset;
    if (enableAim) camera.aimOffset = cameraAim;
}
