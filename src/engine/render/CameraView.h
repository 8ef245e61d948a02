#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A perspective view at one moment: all that is needed to go between the world and the screen.
struct CameraView {
    Vec3 position{};
    Quat rotation = NoRotation;
    float fieldOfView = 60;  ///< From the bottom of the screen to the top.
    float nearClip = 1;
    float farClip = 3000;
    Vec2 size{1, 1};  ///< Of the screen, in pixels.

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }
    /// Half the width and height of what is seen one unit ahead.
    Vec2 HalfExtent() const;

    /// About how many pixels a thing `width` across at `centre` covers on the screen; for one at or behind the
    /// camera, infinitely many.
    float PixelsAcross(Vec3 centre, float width) const;
    /// Pixels from the bottom-left corner, and in z the distance ahead: negative behind the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Starts at the camera.
    Ray RayThrough(Vec2 screen) const;
    /// From the camera to the point behind a pixel that is one unit ahead.
    Vec3 OneAhead(Vec2 screen) const;
};

}  // namespace Engine
