/*
 * Rolls and drops a child model after its root has moved: each late update measures the root's
 * step, and enabling starts that measure afresh.
 */
#include "content/heroes/RollingModel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Content {

void RollingModel::OnEnable() {
    m_lastPosition = Object().Position();
    m_lag = 0;
    m_fallSpeed = 0;
}

void RollingModel::OnLateUpdate() {
    constexpr float Gravity = 220;
    const Vec3 step = Object().Position() - std::exchange(m_lastPosition, Object().Position());
    // Arc over radius gives the angle in radians: 5.2 at radius 2.6 is 2, about 115 degrees.
    m_angle = std::fmod(m_angle + Degrees(Length(Vec2{step.x, step.z}) / radius), 360.0F);

    // No slope takes the ball down by its radius in one frame.
    if (step.y < -radius) m_lag -= step.y;
    // Back to 0 after landing, so that the next drop starts from rest.
    m_fallSpeed = m_lag > 0 ? m_fallSpeed + Gravity * Time::Delta() : 0;
    m_lag = std::max(m_lag - m_fallSpeed * Time::Delta(), 0.0F);

    model->SetLocalPosition(Axis::Up * (radius + m_lag));
    model->SetLocalRotation(AngleAxis(m_angle, Axis::Right));
}

}  // namespace Content
