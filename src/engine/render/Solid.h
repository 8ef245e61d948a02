#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Where the three axes and the origin go. Unlike a `Pose` it can shear, so any chain of moves is exact.
struct Affine {
    Vec3 x = Axis::Right;
    Vec3 y = Axis::Up;
    Vec3 z = Axis::Forward;
    Vec3 origin{};

    Vec3 Apply(Vec3 point) const { return origin + x * point.x + y * point.y + z * point.z; }
    /// This, followed by `pose`.
    Affine Then(const Pose& pose) const;
    bool Mirrors() const { return Dot(Cross(x, y), z) < 0; }
};

/// A bare form without colour: points, and convex faces between them.
struct Solid {
    using Face = std::vector<std::uint32_t>;  ///< Wound like a mesh's triangles.

    std::vector<Vec3> points;
    std::vector<Face> faces;
    std::vector<float> opacities;  ///< One for each point, or none at all.

    /// Faces still look outwards after a mirroring.
    Solid Moved(const Affine& move) const;
    /// Every point pushed up to `distance` in a direction that depends on the seed alone.
    Solid Roughened(float distance, std::uint64_t seed) const;
};

/// Low-poly forms. Unless they are given a size they fill the unit cube about the origin, round ones with
/// their axis along y; flat ones lie at y = 0 and face up. `sides` counts the faces round the axis.
namespace Solids {

Solid Box();
/// `bevel` is how much is cut off each edge.
Solid BevelledBox(Vec3 size, float bevel);
/// A ramp that rises towards +z.
Solid Wedge();
/// An outline in the xy plane, which need not be convex, drawn out along z from -0.5 to 0.5.
Solid Extrusion(std::span<const Vec2> outline);

/// A profile of (radius, y) points from the bottom up, turned about y. Radius 0 closes an end.
Solid Lathe(std::span<const Vec2> profile, int sides);
Solid Sphere(int sides);
/// The upper half of a sphere, stretched to fill the cube.
Solid Dome(int sides);
/// `top` is the top's width as a share of the bottom's: 0 for a cone, 1 for a cylinder.
Solid Frustum(float top, int sides);
/// `height` is in widths, at least 1.
Solid Capsule(float height, int sides);
/// Pointed at both ends and widest at `waist`, from 0 at the bottom to 1 at the top.
Solid Gem(float waist, int sides);
/// `hole` is the inner width as a share of the outer.
Solid Torus(float hole, int sides);
Solid Tube(float hole, int sides);

/// With a hole it is a flat ring.
Solid Disc(float hole, int sides);
/// Opaque as far as the share `core` of its width, and clear at the rim.
Solid SoftDisc(float core, int sides);

}  // namespace Solids
}  // namespace Engine
