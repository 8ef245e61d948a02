/*
 * Points the virtual cameras at one internal target and moves that point ahead of the object being
 * followed. The state sits in a per-run `Rig`, which `OnCreate` fills and the other methods read,
 * so lookups and switches go through the rig's controller. `SetMainTarget` must be called before
 * `OnLateUpdate` has anything to follow. `EnableCamera` chooses between cameras by priority alone.
 */
#include "corvane/camera/CameraController.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"

using namespace Engine;

namespace Corvane {
namespace {

/// What each scene's controller replaces.
struct Rig {
    Ref<CameraController> cameraController;
    // Holds positions in the controller's `virtualCameras`, so that list must keep its order after
    // `OnCreate`.
    OrderedMap<CameraType, std::size_t> virtualCamerasLink;
    Ref<Camera> mainCamera;
    // Equal to `InternalTarget` until `SetMainTarget` is called, which `OnLateUpdate` takes as
    // nothing to follow.
    ObjectRef mainTarget;
    std::optional<CameraType> activeVirtualCamera;
    ObjectRef InternalTarget;
};

// Kept apart from `Rig`, so replacing the rig in `OnCreate` leaves these settings alone.
struct Shift {
    bool cameraShiftEnabled = true;
    Vec3 enemyDirection{};
};

// Null for a type that is not listed or a rig without a controller. It logs nothing; `GetCamera`
// adds the error.
VirtualCameraCase* FindCamera(CameraType type) {
    const Rig& rig = PerRun<Rig>();
    const std::size_t* index = rig.virtualCamerasLink.Find(type);
    return index && rig.cameraController ? &rig.cameraController->virtualCameras.at(*index) : nullptr;
}

}  // namespace

void CameraController::OnCreate() {
    Rig& rig = PerRun<Rig>();
    // Assigning the whole rig also clears the links and the active camera, so nothing from an
    // earlier controller blocks `TryAdd` or `EnableCamera` below.
    rig = {.cameraController = this, .mainCamera = Object().GetInChildren<Camera>()};
    for (std::size_t index = 0; index < virtualCameras.size(); ++index) {
        virtualCameras[index].Initialise();
        const CameraType type = virtualCameras[index].CameraType();
        // The first entry of a type keeps its place; a later one cannot be found by type.
        if (!rig.virtualCamerasLink.TryAdd(type, index)) Log::Error("[Camera]: {} is listed twice!", EnumName(type));
    }
    // Needs the links and the rig's controller, so it comes after the loop.
    EnableCamera(firstCamera);
    rig.InternalTarget = SceneObject::Create("[Internal Camera Target]");
    rig.mainTarget = rig.InternalTarget;
}

void CameraController::OnLateUpdate() {
    const Rig& rig = PerRun<Rig>();
    // Until it is given a target the point would lead itself, and run off without end.
    if (!rig.mainTarget || rig.mainTarget == rig.InternalTarget) return;

    Vec3 position = rig.mainTarget->Position();
    if (const Shift& shift = PerRun<Shift>(); shift.cameraShiftEnabled) {
        // Scales each axis on its own, and the zero keeps the lead level however the target tilts.
        const Vec3 desired = rig.mainTarget->Forward() * Vec3(forwardX, 0, forwardZ);
        // A step of 0.02 seconds with a multiplier of 5 closes a tenth of the gap. The clamp stops
        // a long frame from overshooting.
        forward = Lerp(forward, desired, Clamp01(Time::Delta() * forwardLerpMultiplier));
        position += forward + shift.enemyDirection;
    }
    rig.InternalTarget->SetPosition(position);
}

void CameraController::EnableCamera(CameraType cameraType) {
    Rig& rig = PerRun<Rig>();
    const VirtualCameraCase* chosen = GetCamera(cameraType);
    // A missing camera has been logged by `GetCamera`, and the current one stays active.
    if (!chosen || rig.activeVirtualCamera == cameraType) return;
    for (const VirtualCameraCase& camera : rig.cameraController->virtualCameras) {
        // Comparing addresses works because `chosen` points into this same list.
        camera.VirtualCamera()->priority = &camera == chosen ? ACTIVE_CAMERA_PRIORITY : UNACTIVE_CAMERA_PRIORITY;
    }
    rig.activeVirtualCamera = cameraType;
}

void CameraController::SetMainTarget(SceneObject& target) {
    Rig& rig = PerRun<Rig>();
    if (!rig.cameraController) {
        Log::Error("[Camera]: The scene has no camera controller!");
        return;
    }
    rig.mainTarget = target;
    // Moved at once, so the cameras do not aim at the old place until the next late update.
    rig.InternalTarget->SetPosition(target.Position());

    CameraBrain& brain = *rig.cameraController->cameraBrain;
    // Off while the cameras get their target and the brain's object is moved, and on again once
    // all is in place.
    brain.SetEnabled(false);
    for (const VirtualCameraCase& camera : rig.cameraController->virtualCameras) {
        camera.VirtualCamera()->follow = rig.InternalTarget;
        camera.VirtualCamera()->lookAt = rig.InternalTarget;
    }
    brain.Object().SetPosition(target.Position());
    brain.SetEnabled(true);
}

VirtualCameraCase* CameraController::GetCamera(CameraType cameraType) {
    VirtualCameraCase* camera = FindCamera(cameraType);
    if (!camera) Log::Error("[Camera]: Camera {} is missing!", EnumName(cameraType));
    return camera;
}

void CameraController::SetCameraShiftState(bool state) { PerRun<Shift>().cameraShiftEnabled = state; }

Ref<Camera> CameraController::MainCamera() { return PerRun<Rig>().mainCamera; }
ObjectRef CameraController::MainTarget() { return PerRun<Rig>().mainTarget; }
ObjectRef CameraController::InternalTarget() { return PerRun<Rig>().InternalTarget; }

VirtualCameraCase* CameraController::ActiveVirtualCamera() {
    const auto& active = PerRun<Rig>().activeVirtualCamera;
    // Null until a first camera has been enabled.
    return active ? FindCamera(*active) : nullptr;
}

}  // namespace Corvane
