#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class Mesh;
struct Shape;

/// Gives its object a shape for contacts and queries, on the object's layer. Shapes are in the object's
/// own space, and move, turn and scale with it.
///
/// Two colliders make contact when their layers touch and at least one is a trigger; neither needs a
/// rigid body. The `OnTrigger...` callbacks go to the components of the two colliders' own objects.
class Collider : public Component {
public:
    /// May change at any time.
    bool isTrigger = false;

    /// Also of a collider that is switched off.
    Bounds WorldBounds() const;
    /// Call after changing the shape of a collider that a step or a query has already seen.
    void Refresh();

    /// For the engine: the shape as it stands in the world.
    virtual Shape WorldShape() const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final { Refresh(); }
    void OnLayerChanged() final { Refresh(); }

    static constexpr std::uint32_t NoSlot = ~std::uint32_t{0};
    std::uint32_t m_slot = NoSlot;
};

class BoxCollider final : public Collider {
public:
    Vec3 centre{};
    Vec3 size{1, 1, 1};

    Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 centre{};
    float radius = 0.5F;

    Shape WorldShape() const override;
};

/// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
public:
    Vec3 centre{};
    float radius = 0.5F;
    float height = 2;  ///< From tip to tip.

    Shape WorldShape() const override;
};

/// For things that seldom move. A closed mesh is solid inside; two mesh colliders never touch each other.
class MeshCollider final : public Collider {
public:
    /// When none is given, the mesh that the object's `MeshRenderer` shows.
    std::shared_ptr<const Mesh> mesh;

    Shape WorldShape() const override;
};

}  // namespace Engine
