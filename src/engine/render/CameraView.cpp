/*
 * WorldToScreen divides by the half extent and the distance ahead, and OneAhead undoes this for
 * ScreenToWorld and RayThrough, so both directions must keep to the same HalfExtent.
 */
#include "engine/render/CameraView.h"

#include <limits>

namespace Engine {

Vec2 CameraView::HalfExtent() const { return Vec2{size.x / size.y, 1} * std::tan(Radians(fieldOfView) / 2); }

float CameraView::PixelsAcross(Vec3 centre, float width) const {
    const float ahead = Dot(centre - position, Forward());
    if (ahead <= 0) return std::numeric_limits<float>::infinity();
    // With a field of view of 90 degrees and 1000 pixels of height, a thing 2 wide and 10 ahead
    // covers 100 pixels.
    return width / (ahead * HalfExtent().y) * size.y * 0.5F;
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
    const Vec3 seen = Inverse(rotation) * (world - position);
    // A point level with the camera has no projection and is put at the screen's centre instead of
    // dividing by zero.
    const Vec2 fromCentre = seen.z == 0 ? Vec2{} : Vec2{seen} / (HalfExtent() * seen.z);
    return {(fromCentre + 1.0F) * size * 0.5F, seen.z};
}

Vec3 CameraView::ScreenToWorld(Vec3 screen) const { return position + OneAhead(Vec2{screen}) * screen.z; }

Ray CameraView::RayThrough(Vec2 screen) const { return {position, Normalised(OneAhead(screen))}; }

Vec3 CameraView::OneAhead(Vec2 screen) const {
    return rotation * Vec3{(screen / size * 2.0F - 1.0F) * HalfExtent(), 1};
}

}  // namespace Engine
