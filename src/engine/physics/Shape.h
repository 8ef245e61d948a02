#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Its front faces along `Cross(b - a, c - a)`.
struct Triangle {
    Vec3 a{};
    Vec3 b{};
    Vec3 c{};

    Vec3 Normal() const { return Normalised(Cross(b - a, c - a)); }
};

/// The geometry of a collider, in the world.
struct Shape {
    /// All points within `radius` of a segment. With both ends at one point it is a sphere.
    struct Capsule {
        Vec3 from{};
        Vec3 to{};
        float radius = 0;
    };

    struct Box {
        Vec3 centre{};
        std::array<Vec3, 3> axes{};  ///< Of unit length.
        Vec3 half{};
    };

    using Triangles = std::vector<Triangle>;

    std::variant<Capsule, Box, Triangles> form = Capsule{};
    Bounds bounds;

    static Shape Of(const Capsule& capsule);
    static Shape Of(const Box& box);
    /// Without triangles, the bounds are the point `anchor`.
    static Shape Of(Triangles triangles, Vec3 anchor);
};

struct SurfaceHit {
    float distance = 0;
    Vec3 normal{};
};

/// Shapes that just touch overlap. Two meshes never do.
bool Overlap(const Shape& a, const Shape& b);
/// Where the ray enters the shape from outside.
std::optional<SurfaceHit> FirstHit(const Ray& ray, const Shape& shape);
/// For a point inside a box or a capsule, the point itself.
Vec3 ClosestPoint(const Shape& shape, Vec3 point);
/// The faces of a box or a mesh; a capsule has none.
Shape::Triangles FlatFaces(const Shape& shape);

}  // namespace Engine
