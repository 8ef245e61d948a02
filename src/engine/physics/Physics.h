#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

namespace Engine {

/// Whether a query finds triggers as well as solid colliders.
enum class Triggers { Include, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// Queries see every collider where it is now. Lists and ties go by the order in which colliders were enabled.
namespace Physics {

/// Units per second squared.
inline constexpr Vec3 Gravity{0, -9.81F, 0};

/// Says whether colliders on the two layers make contacts. At first no layers do.
void SetLayersTouch(int a, int b, bool touch = true);
bool LayersTouch(int a, int b);
/// The layers whose solid colliders stop rigid bodies. At first none.
void SetGroundLayers(LayerMask layers);
LayerMask GroundLayers();
/// Every layer but the one named "IgnoreRaycast".
LayerMask DefaultRayLayers();

/// The nearest hit. A ray does not hit a collider that it starts in, nor the back of a mesh's triangle.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = DefaultRayLayers(),
                                  Triggers triggers = Triggers::Include);
/// The first hit on each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                   Triggers triggers = Triggers::Include);

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers,
                                         Triggers triggers = Triggers::Include);

/// All that a sphere meets on its way along `path`, nearest first. What it overlaps at the start is at
/// distance 0.
std::vector<RaycastHit> SphereSweep(const Ray& path, float radius, float maxDistance, LayerMask layers,
                                    Triggers triggers = Triggers::Include);

namespace Detail {
/// Moves the rigid bodies by one fixed step, then delivers the contacts.
void Step();
}  // namespace Detail

}  // namespace Physics
}  // namespace Engine
