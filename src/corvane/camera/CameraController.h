#pragma once

#include <vector>

#include "corvane/camera/VirtualCameraCase.h"

namespace Engine {
class Camera;
class CameraBrain;
}  // namespace Engine

namespace Corvane {

/// Keeps one of the scene's virtual cameras live, and has them all follow a point just ahead of the main
/// target. The main camera is on its object or below it. The static operations act on the scene's controller.
class CameraController : public Engine::Component {
public:
    static constexpr int ACTIVE_CAMERA_PRIORITY = 100;
    static constexpr int UNACTIVE_CAMERA_PRIORITY = 0;

    Engine::Ref<Engine::CameraBrain> cameraBrain;
    CameraType firstCamera = CameraType::DefaultCamera;
    std::vector<VirtualCameraCase> virtualCameras;  ///< One per type.
    // How far the followed point leads the target along its facing, and how briskly (per second).
    float forwardX = 4;
    float forwardZ = 1;
    float forwardLerpMultiplier = 4;
    // Not in use.
    float enemyShiftX = 4;
    float enemyShiftZ = 1;
    float enemyShiftLerpMultiplier = 4;

    static void EnableCamera(CameraType cameraType);
    /// Cuts to the target, without a blend.
    static void SetMainTarget(Engine::SceneObject& target);
    /// Null, with an error, for a type that the scene lacks. Do not keep the pointer.
    static VirtualCameraCase* GetCamera(CameraType cameraType);
    /// Switches the lead on or off.
    static void SetCameraShiftState(bool state);

    static Engine::Ref<Engine::Camera> MainCamera();
    static Engine::ObjectRef MainTarget();
    /// Null while there is none.
    static VirtualCameraCase* ActiveVirtualCamera();
    static Engine::ObjectRef InternalTarget();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Vec3 forward{};  ///< The smoothed lead.
};

}  // namespace Corvane
