#include "engine/render/BlobShadow.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Colour Shade = Rgb(0x1B1F4B);
constexpr int UnderEverything = -1000;
/// Clears thin things that are painted on the ground.
constexpr float Lift = 0.15F;
/// The search for the ground starts this far up, since feet may be a little inside it.
constexpr float Headroom = 1.5F;
/// A shadow has faded away at this height above the ground.
constexpr float FadeHeight = 60;

}  // namespace

void BlobShadow::DrawInWorld(WorldPass& pass) {
    const Pose& pose = Object().WorldPose();
    RaycastHit floor{.point = pose.position, .normal = Axis::Up};
    if (ground != 0) {
        const Ray down{pose.position + Axis::Up * Headroom, Axis::Down};
        const auto hit = Physics::Raycast(down, FadeHeight + Headroom, ground, Triggers::Ignore);
        if (!hit) return;
        floor = *hit;
    }

    const float closeness = Clamp01(1 - (pose.position.y - floor.point.y) / FadeHeight);
    const Colour32 colour = Colour32::From(Shade.WithAlpha(opacity * closeness));
    const float reach = radius * (std::abs(pose.scale.x) + std::abs(pose.scale.z)) / 2;
    const Vec3 centre = floor.point + floor.normal * Lift;
    const Vec3 across = Normalised(Cross(floor.normal, Axis::Forward)) * reach;
    const Vec3 along = Cross(across, floor.normal);
    pass.quads.Add({.texture = &SoftDiscTexture(), .order = UnderEverything},
                   Quad{{{centre - across - along, {0, 0}, colour},
                         {centre + across - along, {1, 0}, colour},
                         {centre + across + along, {1, 1}, colour},
                         {centre - across + along, {0, 1}, colour}}});
}

}  // namespace Engine
