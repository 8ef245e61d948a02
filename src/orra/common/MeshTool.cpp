/*
 * Fits a box collider around a tree of meshes, and scatters random points above a plane. The box
 * comes from a recursive union of renderer bounds; the points come from random draws, kept only if
 * a ray straight down hits the plane.
 */
#include "orra/common/MeshTool.h"

#include <optional>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace MeshTool {
namespace {

constexpr float ProbeLength = 100;
constexpr int MostMissesInARow = 1000;

void RecursionClacBounds(const SceneObject& obj, std::optional<Bounds>& bounds, bool isActive) {
    if (const auto renderer = obj.Get<MeshRenderer>()) {
        const Bounds own = renderer->WorldBounds();
        // The first renderer seeds the bounds. Starting from a default box instead would draw that
        // box into the union.
        if (!bounds) bounds = own;
        bounds->Include(own.min);
        bounds->Include(own.max);
    }
    for (const ObjectRef& child : obj.Children()) {
        // A child that is switched off takes its whole subtree with it; the root itself is not
        // tested.
        if (!isActive || child->IsActive()) RecursionClacBounds(*child, bounds, isActive);
    }
}

Bounds ClacBounds(const SceneObject& obj, bool isActive) {
    std::optional<Bounds> bounds;
    RecursionClacBounds(obj, bounds, isActive);
    return bounds.value_or(Bounds{});
}

Vec3 ClacCenter(const Bounds& bounds) { return bounds.Centre(); }

std::optional<Vec3> DrawPointOver(const SceneObject& plane, const Bounds& bounds, float height) {
    for (int misses = 0; misses < MostMissesInARow; ++misses) {
        const Vec3 point{Random::Range(bounds.min.x, bounds.max.x), height, Random::Range(bounds.min.z, bounds.max.z)};
        const auto hit = Physics::Raycast({point, Axis::Down}, ProbeLength);
        // A ray that hits another object counts as a miss, even inside the plane's bounds.
        if (hit && &hit->collider->Object() == &plane) return point;
    }
    return std::nullopt;
}

}  // namespace

Bounds SpownCollider(SceneObject& target, bool isActive) {
    // Renderer bounds are in world space, so the target is measured unturned at the origin and
    // then put back where it was.
    const Pose remembered = target.LocalPose();
    target.SetPosition({});
    target.SetRotation(NoRotation);
    const Bounds bounds = ClacBounds(target, isActive);
    target.SetLocalPose(remembered);

    BoxCollider& box = target.GetOrAdd<BoxCollider>();
    box.centre = ClacCenter(bounds);
    box.size = bounds.Size();
    box.Refresh();
    return bounds;
}

std::vector<Vec3> GetRandomPointsInMesh(SceneObject& plane, int pointCounts, float height) {
    // The rays need a collider to hit, so a plane without one gets it here and keeps it.
    const Bounds bounds = plane.GetOrAdd<MeshCollider>().WorldBounds();
    std::vector<Vec3> points;
    while (std::ssize(points) < pointCounts) {
        // The count of misses starts afresh for each point, so only an unbroken run ends the
        // search.
        const std::optional<Vec3> point = DrawPointOver(plane, bounds, height);
        if (!point) {
            Log::Warning("Found only {} of {} points over \"{}\"", points.size(), pointCounts, plane.Name());
            break;
        }
        points.push_back(*point);
    }
    return points;
}

}  // namespace MeshTool
