#pragma once

#include "corvane/tween/TweenCase.h"
#include "engine/render/VirtualCamera.h"

namespace Corvane {

enum class CameraType { DefaultCamera = 1, Player = 2, Enemy = 3, Player_Melee = 4, Enemy_Melee = 5 };

/// One of the controller's virtual cameras, and its shake.
class VirtualCameraCase {
public:
    VirtualCameraCase(Corvane::CameraType type, Engine::Ref<Engine::VirtualCamera> camera)
        : cameraType(type), virtualCamera(camera) {}

    Corvane::CameraType CameraType() const { return cameraType; }
    Engine::Ref<Engine::VirtualCamera> VirtualCamera() const { return virtualCamera; }
    /// None if the camera's object has no noise; it then cannot shake.
    Engine::Ref<Engine::CameraNoise> Noise() const { return m_noise; }

    void Initialise();
    /// Swells to twice `gain`, holds for `duration` and dies down, in scaled time. Replaces a running shake.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);

private:
    Corvane::CameraType cameraType;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::CameraNoise> m_noise;
    TweenHandle shakeTweenCase;
};

}  // namespace Corvane
