/*
 * Registers enabled colliders with the physics world and works out their shapes in world space. A
 * collider holds a slot only while it is enabled; moving it or changing its layer marks that slot
 * stale. WorldShape is computed from the object's pose at each call and needs no slot, so it also
 * serves disabled colliders.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

Bounds Collider::WorldBounds() const { return WorldShape().bounds; }

void Collider::Refresh() {
    // Without a slot there is nothing to mark.
    if (m_slot != NoSlot) PhysicsWorld::Current().Colliders().MarkStale(m_slot);
}

void Collider::OnEnable() { m_slot = PhysicsWorld::Current().Colliders().Add(*this); }
// The slot is cleared as it is handed back, so a later Refresh cannot touch one that may belong to
// another collider.
void Collider::OnDisable() { PhysicsWorld::Current().Colliders().Remove(std::exchange(m_slot, NoSlot)); }

Shape BoxCollider::WorldShape() const {
    const Pose& pose = Object().WorldPose();
    return Shape::Of(Shape::Box{
        .centre = pose.ToWorld(centre),
        .axes = {pose.rotation * Axis::Right, pose.rotation * Axis::Up, pose.rotation * Axis::Forward},
        .half = glm::abs(size * pose.scale) * 0.5F,
    });
}

// A round shape stays round under an uneven scale: its radius takes the greatest factor.
Shape SphereCollider::WorldShape() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    const Vec3 middle = pose.ToWorld(centre);
    // A capsule whose two ends coincide is a sphere.
    return Shape::Of(Shape::Capsule{middle, middle, radius * std::max({scale.x, scale.y, scale.z})});
}

Shape CapsuleCollider::WorldShape() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    const Vec3 middle = pose.ToWorld(centre);
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes both caps. A radius of 0.5 and a height of 2 give an arm of 0.5;
    // squashed to a height of 0.5 the arm stops at 0, leaving a sphere.
    const Vec3 arm = pose.rotation * Axis::Up * std::max(0.0F, height * scale.y / 2 - worldRadius);
    return Shape::Of(Shape::Capsule{middle - arm, middle + arm, worldRadius});
}

Shape MeshCollider::WorldShape() const {
    const Pose& pose = Object().WorldPose();
    const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>();
    const SharedMesh& source = !mesh && renderer ? renderer->mesh : mesh;
    if (!source) return Shape::Of({}, pose.position);

    const auto corner = [&](int index) { return pose.ToWorld(source->Vertices()[source->Indices()[index]].position); };
    // An odd number of negative factors turns the triangles inside out. Swapping two corners turns
    // them back; otherwise floors would face down and the navigation bake would drop them.
    const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    Shape::Triangles triangles;
    for (int i = 0; i < source->TriangleCount(); ++i) {
        Triangle& triangle = triangles.emplace_back(Triangle{corner(3 * i), corner(3 * i + 1), corner(3 * i + 2)});
        if (mirrored) std::swap(triangle.b, triangle.c);
    }
    return Shape::Of(std::move(triangles), pose.position);
}

}  // namespace Engine
