/*
 * Answers spatial queries against the colliders of the current PhysicsWorld. A query first wraps
 * its whole path in a shape and asks the index for the entries near that shape's bounds; exact
 * tests on the candidates then follow. The entries come in the order in which colliders were
 * enabled, and strict comparisons and stable sorts carry that order over to ties.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

using Entry = ColliderIndex::Entry;

/// Stands in for an endless ray, which has no bounds to search.
constexpr float LongestCast = 1e5F;

template <class Visit>
void ForEachNear(const Shape& probe, LayerMask layers, Triggers triggers, Visit visit) {
    // Near lends out one list that the next search refills, so visit must not start another query.
    for (const Entry* entry : PhysicsWorld::Current().Colliders().Near(probe.bounds, layers)) {
        if (triggers == Triggers::Include || !entry->collider->isTrigger) visit(*entry);
    }
}

/// The room that a sphere takes up on its way.
Shape Swept(const Ray& path, float radius, float distance) {
    // An infinite distance would put the far end at infinity or at no number at all, so it is cut
    // to LongestCast.
    return Shape::Of(Shape::Capsule{path.origin, path.At(std::min(distance, LongestCast)), radius});
}

/// For a shape that the sphere is known to meet within `maxDistance`.
float DistanceToTouch(const Ray& path, float radius, float maxDistance, const Shape& shape) {
    if (Overlap(Swept(path, radius, 0), shape)) return 0;
    float clear = 0;
    float touching = std::min(maxDistance, LongestCast);
    // The swept capsule only grows with distance, so once it touches it goes on touching, and
    // halving closes in on the first touch. A path of 10 units takes 17 halvings to get below
    // 1e-4. Far out, where neighbouring floats lie further apart than that, the count ends the
    // loop.
    for (int halving = 0; halving < 32 && touching - clear > 1e-4F; ++halving) {
        const float middle = (clear + touching) / 2;
        (Overlap(Swept(path, radius, middle), shape) ? touching : clear) = middle;
    }
    return touching;
}

void SetBit(LayerMask& mask, int layer, bool on) {
    mask = on ? mask | Layers::Mask(layer) : mask & ~Layers::Mask(layer);
}

template <class Visitor>
void ForEachRayHit(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers, Visitor visit) {
    const Ray unit{ray.origin, Normalised(ray.direction)};
    ForEachNear(Swept(unit, 0, maxDistance), layers, triggers, [&](const Entry& entry) {
        const auto hit = FirstHit(unit, entry.shape);
        // FirstHit knows no end to the ray, so a hit beyond maxDistance is dropped here.
        if (!hit || hit->distance > maxDistance) return;
        visit(RaycastHit{entry.collider, unit.At(hit->distance), hit->normal, hit->distance});
    });
}

}  // namespace

void SetLayersTouch(int a, int b, bool touch) {
    auto& matrix = PhysicsWorld::Current().layerMatrix;
    // Both halves are set, as FindContacts looks at two layers only from the lower one. An index
    // past the end of the matrix makes at throw.
    SetBit(matrix.at(a), b, touch);
    SetBit(matrix.at(b), a, touch);
}

bool LayersTouch(int a, int b) { return (PhysicsWorld::Current().layerMatrix.at(a) & Layers::Mask(b)) != 0; }

void SetGroundLayers(LayerMask layers) { PhysicsWorld::Current().groundLayers = layers; }
LayerMask GroundLayers() { return PhysicsWorld::Current().groundLayers; }
LayerMask DefaultRayLayers() { return ~Layers::Mask(Layers::Find("IgnoreRaycast")); }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::optional<RaycastHit> nearest;
    ForEachRayHit(ray, maxDistance, layers, triggers, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::vector<RaycastHit> hits;
    ForEachRayHit(ray, maxDistance, layers, triggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
    const Shape sphere = Shape::Of(Shape::Capsule{centre, centre, radius});
    std::vector<Ref<Collider>> found;
    ForEachNear(sphere, layers, triggers, [&](const Entry& entry) {
        if (Overlap(sphere, entry.shape)) found.emplace_back(entry.collider);
    });
    return found;
}

std::vector<RaycastHit> SphereSweep(const Ray& path, float radius, float maxDistance, LayerMask layers,
                                    Triggers triggers) {
    const Ray unit{path.origin, Normalised(path.direction)};
    const Shape swept = Swept(unit, radius, maxDistance);
    std::vector<RaycastHit> hits;
    ForEachNear(swept, layers, triggers, [&](const Entry& entry) {
        // Meeting the whole swept capsule means a touch somewhere on the way, which
        // DistanceToTouch takes for granted.
        if (!Overlap(swept, entry.shape)) return;
        const float distance = DistanceToTouch(unit, radius, maxDistance, entry.shape);
        const Vec3 point = ClosestPoint(entry.shape, unit.At(distance));
        // A sphere that overlaps from the start may have its centre inside the shape, where the
        // closest point gives no direction; the normal then points back along the path.
        const Vec3 normal = distance > 0 ? Normalised(unit.At(distance) - point) : -unit.direction;
        hits.push_back({entry.collider, point, normal, distance});
    });
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

void Detail::Step() { PhysicsWorld::Current().Step(Time::FixedDelta); }

}  // namespace Engine::Physics
