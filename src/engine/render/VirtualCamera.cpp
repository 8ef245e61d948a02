/*
 * Picks the live camera among the enabled ones and works out the view it gives. The roster changes
 * as cameras are enabled and disabled; a shot is computed afresh at each call, so it follows
 * moving objects.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Roster.h"

namespace Engine {

// Waves whose rates have no common period look random, and need no generator.
Vec2 CameraNoise::Offset() const {
    const double phase = Time::Now() * frequency * 2 * Pi;
    const auto wave = [phase](double rate) { return static_cast<float>(std::sin(phase * rate)); };
    // Two sines add up to at most 2, so at a gain of 1 each axis stays within 2 / 200 = 0.01.
    return Vec2{wave(1) + wave(0.437), wave(0.871) + wave(1.319)} * (amplitudeGain / 200);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Roster<VirtualCamera>::Members()) {
        // `>=` lets a later member win a tie.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

VirtualCamera::Shot VirtualCamera::CurrentShot() const {
    Shot shot{follow ? follow->Position() + followOffset : Object().Position(), Object().Rotation(), fieldOfView};
    if (lookAt) {
        const Vec3 sight = lookAt->Position() + aimOffset - shot.position;
        // A target at the camera's own position gives no direction, so the object's rotation
        // stays.
        if (!SamePoint(sight, {})) shot.rotation = LookRotation(sight);
        shot.focusDistance = Length(sight);
    }
    if (const auto noise = Object().Get<CameraNoise>(); noise && noise->IsEnabled()) {
        // The field of view spans one screen height: at 60, an offset of 0.01 is a turn of 0.6
        // degrees.
        const Vec2 degrees = noise->Offset() * fieldOfView;
        shot.rotation *= FromEuler({degrees.y, degrees.x, 0});
    }
    return shot;
}

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Join(*this); }
void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Leave(*this); }

}  // namespace Engine
