/*
 * Cameras are on a shared roster from OnEnable to OnDisable, and both lookups walk it, telling
 * scene cameras from kept ones by whether their object lies under the world's kept root.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

bool IsKept(const Camera& camera) { return camera.Object().IsInside(World::Current().KeptRoot()); }

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* kept = nullptr;
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera->role != CameraRole::Base) continue;
        if (!IsKept(*camera)) return camera;
        // Only a fallback: the search goes on, since a scene camera later in the roster still
        // wins.
        if (!kept) kept = camera;
    }
    return kept;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> all;
    for (const bool kept : {false, true}) {
        for (Camera* camera : Roster<Camera>::Members()) {
            if (IsKept(*camera) == kept) all.emplace_back(camera);
        }
    }
    return all;
}

float Camera::Aspect() const { return Screen::Current().Aspect(); }

CameraView Camera::View() const {
    CameraView view{Object().Position(), Object().Rotation(), fieldOfView, nearClip, farClip, Screen::Current().Size()};
    if (Aspect() < narrowestAspect) {
        // Holds the width seen at that of the narrowest aspect. At an aspect of 0.45 against
        // 0.5625 the tangent grows 1.25 times, so 60 degrees become about 71.6.
        view.fieldOfView = 2 * Degrees(std::atan(view.HalfExtent().y * narrowestAspect / Aspect()));
    }
    return view;
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }
void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace Engine
