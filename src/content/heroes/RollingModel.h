#pragma once

#include "engine/core/Component.h"

namespace Content {

/// Shows a ball whose root slides along the road: the model turns by the distance covered, and where the root is
/// set down on the road at a stroke, the model falls after it.
class RollingModel final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> model;  ///< A child, centred on its own origin.
    float radius = 1;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Engine::Vec3 m_lastPosition{};
    float m_angle = 0;
    float m_lag = 0;  ///< How far the model is above where it belongs.
    float m_fallSpeed = 0;
};

}  // namespace Content
