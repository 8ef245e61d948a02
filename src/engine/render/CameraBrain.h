#pragma once

#include <optional>

#include "engine/render/VirtualCamera.h"

namespace Engine {

/// Keeps the `Camera` on its object at the live virtual camera's view, after every `OnLateUpdate`.
/// It glides from one virtual camera to the next, but cuts when it has just been enabled.
class CameraBrain : public Component {
public:
    float blendSeconds = 0.6F;

    /// Moves all running brains on by a frame. For the engine's frame.
    static void DriveAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Drive();

    Ref<VirtualCamera> m_live;
    std::optional<VirtualCamera::Shot> m_shown;
    std::optional<VirtualCamera::Shot> m_blendFrom;
    float m_blendElapsed = 0;
};

}  // namespace Engine
