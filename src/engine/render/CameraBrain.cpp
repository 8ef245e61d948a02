/*
 * Each Drive takes the live virtual camera's shot, blends it with the one that was showing when
 * the live camera changed, and writes the result to the object and its Camera. The last result is
 * carried from frame to frame, so a change in the middle of a blend starts from what is on the
 * screen.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

using Shot = VirtualCamera::Shot;

/// Nothing comes this close to a camera that watches from afar. With a near plane of 1, surfaces 750 units
/// away would need to be 0.03 apart not to flicker; with this, 0.0004.
constexpr float NearClipPerDistance = 0.1F;

Shot Between(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.focusDistance, to.focusDistance, t)};
}

void Apply(const Shot& shot, SceneObject& object) {
    object.SetPosition(shot.position);
    object.SetRotation(shot.rotation);
    const auto camera = object.Get<Camera>();
    if (!camera) return;
    camera->fieldOfView = shot.fieldOfView;
    // A focus distance of 750 puts the near plane at 75; anything up to 10 leaves it at 1.
    camera->nearClip = std::max(1.0F, shot.focusDistance * NearClipPerDistance);
}

}  // namespace

void CameraBrain::DriveAll() {
    for (CameraBrain* brain : Roster<CameraBrain>::Members()) brain->Drive();
}

void CameraBrain::OnEnable() {
    Roster<CameraBrain>::Join(*this);
    m_shown.reset();
    m_blendFrom.reset();
}

void CameraBrain::OnDisable() { Roster<CameraBrain>::Leave(*this); }

void CameraBrain::Drive() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live) return;
    if (std::exchange(m_live, live) != live) {
        // Empty on the first Drive after enabling, which is what makes that one cut.
        m_blendFrom = m_shown;
        m_blendElapsed = 0;
    }
    m_blendElapsed += Time::Delta();
    // Comes before the blend below, so that a `blendSeconds` of 0 never reaches smoothstep, which
    // is undefined for equal edges.
    if (m_blendElapsed >= blendSeconds) m_blendFrom.reset();

    m_shown = live->CurrentShot();
    if (m_blendFrom) m_shown = Between(*m_blendFrom, *m_shown, glm::smoothstep(0.0F, blendSeconds, m_blendElapsed));
    Apply(*m_shown, Object());
}

}  // namespace Engine
