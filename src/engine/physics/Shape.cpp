/*
 * Does the geometry for three forms: capsules, boxes and triangle meshes. Closest points, ray
 * casts, overlaps and flat faces are overload sets, and the functions at the end choose among them
 * with std::visit. A new form therefore needs a version of each, and a Touch with every form in
 * both orders. Overlap relies on the bounds made by Shape::Of to enclose the form, and rejects by
 * them before the exact test.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <glm/common.hpp>

namespace Engine {
namespace {

using Box = Shape::Box;
using Capsule = Shape::Capsule;
using Triangles = Shape::Triangles;
using Hit = std::optional<SurfaceHit>;

constexpr float Tiny = 1e-8F;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Closest points

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 span = to - from;
    const float sqrLength = SqrLength(span);
    // A sphere is a capsule whose ends coincide, so a span of no length is an ordinary case and
    // must not be divided by.
    return sqrLength < Tiny ? from : from + span * Clamp01(Dot(point - from, span) / sqrLength);
}

// Parallel segments, or one without length, have no single closest place, so the search starts at
// t = 0. For (0,0,0) to (1,0,0) and (3,1,0) to (5,1,0) the first projection gives (3,1,0), the one
// back gives (1,0,0), and the result is 4 + 1 = 5.
float SqrDistanceOfSegments(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo) {
    const Vec3 span = to - from;
    const Vec3 otherSpan = otherTo - otherFrom;
    const Vec3 across = Cross(span, otherSpan);
    const float sqrAcross = SqrLength(across);
    // From where the two lines are closest, one projection each way settles the clamping to the ends.
    const float t = sqrAcross < Tiny ? 0 : Clamp01(Dot(Cross(otherFrom - from, otherSpan), across) / sqrAcross);
    const Vec3 onOther = ClosestOnSegment(otherFrom, otherTo, from + span * t);
    return SqrDistance(ClosestOnSegment(from, to, onOther), onOther);
}

Vec3 InAxes(const Box& box, Vec3 v) { return {Dot(v, box.axes[0]), Dot(v, box.axes[1]), Dot(v, box.axes[2])}; }
Vec3 FromAxes(const Box& box, Vec3 v) { return box.axes[0] * v.x + box.axes[1] * v.y + box.axes[2] * v.z; }

/// Whether the point lies within the triangle when seen along its normal, with a hair to spare so that
/// nothing slips between two triangles.
bool IsOver(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle;
    const Vec3 normal = Cross(b - a, c - a);
    // The three edge tests add up to SqrLength(normal), so the slack is the same share of 1e-5 at
    // any size of triangle. A triangle without area fails the tests, as zero is not greater than
    // zero, and is left to its edges.
    const float slack = -1e-5F * SqrLength(normal);
    const auto isInside = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), normal) > slack; };
    return isInside(a, b) && isInside(b, c) && isInside(c, a);
}

Vec3 Nearer(Vec3 a, Vec3 b, Vec3 point) { return SqrDistance(b, point) < SqrDistance(a, point) ? b : a; }

Vec3 Closest(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle;
    if (IsOver(triangle, point)) {
        const Vec3 normal = triangle.Normal();
        return point - normal * Dot(point - a, normal);
    }
    const Vec3 best = Nearer(ClosestOnSegment(a, b, point), ClosestOnSegment(b, c, point), point);
    return Nearer(best, ClosestOnSegment(c, a, point), point);
}

Vec3 Closest(const Capsule& capsule, Vec3 point) {
    // Capsules and boxes are solid here: a point inside comes back unchanged. A mesh is only its
    // surface, so there even an inner point is moved to a face.
    return MoveTowards(ClosestOnSegment(capsule.from, capsule.to, point), point, capsule.radius);
}

Vec3 Closest(const Box& box, Vec3 point) {
    return box.centre + FromAxes(box, glm::clamp(InAxes(box, point - box.centre), -box.half, box.half));
}

Vec3 Closest(const Triangles& triangles, Vec3 point) {
    Vec3 best = triangles.empty() ? point : triangles.front().a;
    for (const Triangle& triangle : triangles) best = Nearer(best, Closest(triangle, point), point);
    return best;
}

// Rays

void KeepNearer(Hit& best, const Hit& other) {
    if (other && (!best || other->distance < best->distance)) best = other;
}

/// From either side.
Hit Cast(const Ray& ray, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < Tiny) return {};
    const float distance = Dot(triangle.a - ray.origin, normal) / approach;
    if (distance < 0 || !IsOver(triangle, ray.At(distance))) return {};
    return SurfaceHit{distance, normal};
}

Hit Cast(const Ray& ray, const Triangles& triangles) {
    Hit best;
    for (const Triangle& triangle : triangles) {
        const Hit hit = Cast(ray, triangle);
        // Faces seen from behind are dropped here rather than in the triangle's own Cast, because
        // Contains and the capsule's Touch need hits from both sides.
        if (hit && Dot(hit->normal, ray.direction) < 0) KeepNearer(best, hit);
    }
    return best;
}

/// Where `offset + direction * distance` first comes within `radius` of the origin.
Hit EnterRadius(Vec3 offset, Vec3 direction, float radius) {
    // The direction need not have unit length. With offset (-5,0,0), direction (1,0,0) and radius
    // 2 the nearest approach is at 5, the squared depth is 4 and the entry is at 5 - 2 = 3. A
    // start inside gives a negative distance and so no hit.
    const float sqrSpeed = SqrLength(direction);
    if (sqrSpeed < Tiny) return {};
    const float nearest = -Dot(offset, direction) / sqrSpeed;
    const float sqrDepth = radius * radius - SqrLength(offset + direction * nearest);
    if (sqrDepth < 0) return {};
    const float distance = nearest - std::sqrt(sqrDepth / sqrSpeed);
    if (distance < 0) return {};
    return SurfaceHit{distance, Normalised(offset + direction * distance)};
}

Hit Cast(const Ray& ray, const Capsule& capsule) {
    const auto& [from, to, radius] = capsule;
    // Without this, a ray that starts inside near one end could report a hit on the ball at the
    // other.
    if (Distance(ClosestOnSegment(from, to, ray.origin), ray.origin) < radius) return {};

    Hit best = EnterRadius(ray.origin - from, ray.direction, radius);
    KeepNearer(best, EnterRadius(ray.origin - to, ray.direction, radius));

    const Vec3 axis = Normalised(to - from);
    const auto across = [axis](Vec3 v) { return v - axis * Dot(v, axis); };
    // The side is an endless cylinder, met by taking the part along the axis out of the ray. The
    // direction is not normalised again, so the distance still counts along the ray itself. A ray
    // parallel to the axis can meet only the balls.
    if (const Hit side = EnterRadius(across(ray.origin - from), across(ray.direction), radius)) {
        const float along = Dot(ray.At(side->distance) - from, axis);
        if (along > 0 && along < Distance(from, to)) KeepNearer(best, side);
    }
    return best;
}

Hit Cast(const Ray& ray, const Box& box) {
    const Vec3 origin = InAxes(box, ray.origin - box.centre);
    const Vec3 direction = InAxes(box, ray.direction);
    // The ray is inside from the last near face it passes to the first far one, so entry keeps the
    // greatest distance and exit the least. For a box of half size 1 at the origin and a ray from
    // (-3,0,0) along x, entry is 2 and exit 4. A start inside gives a negative entry, which counts
    // as no hit.
    SurfaceHit entry{-Infinity};
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < Tiny) {
            if (std::abs(origin[axis]) > box.half[axis]) return {};
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0F : 1.0F;
        const float near = (side * box.half[axis] - origin[axis]) / direction[axis];
        if (near > entry.distance) entry = {near, box.axes[axis] * side};
        exit = std::min(exit, (-side * box.half[axis] - origin[axis]) / direction[axis]);
    }
    return entry.distance >= 0 && entry.distance <= exit ? Hit{entry} : Hit{};
}

// Overlaps

/// A point is inside when the first face straight above it looks up, away from it.
bool Contains(const Triangles& triangles, Vec3 point) {
    // Needs a closed mesh whose faces look outwards. With no face above, the point is outside.
    Hit above;
    for (const Triangle& triangle : triangles) KeepNearer(above, Cast({point, Axis::Up}, triangle));
    return above && above->normal.y > 0;
}

bool Touch(const Capsule& a, const Capsule& b) {
    const float reach = a.radius + b.radius;
    return SqrDistanceOfSegments(a.from, a.to, b.from, b.to) <= reach * reach;
}

bool Touch(const Capsule& capsule, const Box& box) {
    const Vec3 from = InAxes(box, capsule.from - box.centre);
    const Vec3 span = InAxes(box, capsule.to - capsule.from);
    const float sqrRadius = capsule.radius * capsule.radius;
    // The gap runs from the box to the point and is zero inside. Its product with span is half the
    // slope of the squared distance, so the sign tells which way the gap shrinks.
    const auto gapAt = [&](float t) {
        const Vec3 point = from + span * t;
        return point - glm::clamp(point, -box.half, box.half);
    };

    // The distance is convex along the segment, so its slope tells on which side the least lies.
    if (const Vec3 gap = gapAt(0); Dot(gap, span) >= 0) return SqrLength(gap) <= sqrRadius;
    if (const Vec3 gap = gapAt(1); Dot(gap, span) <= 0) return SqrLength(gap) <= sqrRadius;
    float low = 0;
    float high = 1;
    for (int halving = 0; halving < 20; ++halving) {
        const float middle = (low + high) / 2;
        const Vec3 gap = gapAt(middle);
        if (SqrLength(gap) <= sqrRadius) return true;
        (Dot(gap, span) < 0 ? low : high) = middle;
    }
    return false;
}

bool Touch(const Capsule& capsule, const Triangle& triangle) {
    const auto& [from, to, radius] = capsule;
    const auto& [a, b, c] = triangle;
    // A segment that pierces the face can have its ends and all the edges far away, so it is
    // tested first. Otherwise the least distance lies at an end of the segment or on an edge of
    // the triangle.
    const Hit pierced = Cast({from, Normalised(to - from)}, triangle);
    if (pierced && pierced->distance <= Distance(from, to)) return true;
    return std::min({SqrDistance(Closest(triangle, from), from), SqrDistance(Closest(triangle, to), to),
                     SqrDistanceOfSegments(from, to, a, b), SqrDistanceOfSegments(from, to, b, c),
                     SqrDistanceOfSegments(from, to, c, a)}) <= radius * radius;
}

std::pair<float, float> Extent(const Box& box, Vec3 axis) {
    const float centre = Dot(box.centre, axis);
    // The corner farthest along the axis follows the sign of each component, hence the absolute
    // values: half sizes (1,2,3) along (1,1,0) in the box's axes reach 1 + 2 = 3.
    const float reach = Dot(glm::abs(InAxes(box, axis)), box.half);
    return {centre - reach, centre + reach};
}

std::pair<float, float> Extent(const Triangle& triangle, Vec3 axis) {
    return std::minmax({Dot(triangle.a, axis), Dot(triangle.b, axis), Dot(triangle.c, axis)});
}

/// Two convex bodies are apart only if they are so along a face's normal or across an edge of each.
template <class Other>
bool NoAxisParts(const Box& box, const Other& other, std::initializer_list<Vec3> normals,
                 const std::array<Vec3, 3>& edges) {
    // The axis need not be a unit vector, since both extents scale alike. Parallel edges have a
    // cross product of nearly zero, which tells nothing and must not count as a gap.
    const auto parts = [&](Vec3 axis) {
        const auto [low, high] = Extent(box, axis);
        const auto [otherLow, otherHigh] = Extent(other, axis);
        return SqrLength(axis) > Tiny && (low > otherHigh || otherLow > high);
    };
    // Two boxes take up to 3 + 9 + 3 = 15 axes, a box and a triangle 3 + 9 + 1 = 13. One gap
    // settles it.
    for (const Vec3 axis : box.axes) {
        if (parts(axis)) return false;
        if (std::any_of(edges.begin(), edges.end(), [&](Vec3 edge) { return parts(Cross(axis, edge)); })) return false;
    }
    return std::none_of(normals.begin(), normals.end(), parts);
}

bool Touch(const Box& a, const Box& b) { return NoAxisParts(a, b, {b.axes[0], b.axes[1], b.axes[2]}, b.axes); }

bool Touch(const Box& box, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    return NoAxisParts(box, triangle, {triangle.Normal()}, {b - a, c - b, a - c});
}

template <class Convex>
bool TouchMesh(const Convex& convex, Vec3 innerPoint, const Triangles& triangles) {
    // A body wholly inside the mesh touches no face, and then one point of it is enough to tell.
    const auto touches = [&](const Triangle& triangle) { return Touch(convex, triangle); };
    return std::any_of(triangles.begin(), triangles.end(), touches) || Contains(triangles, innerPoint);
}

bool Touch(const Capsule& capsule, const Triangles& mesh) { return TouchMesh(capsule, capsule.from, mesh); }
bool Touch(const Box& box, const Triangles& mesh) { return TouchMesh(box, box.centre, mesh); }
// Two meshes do not overlap here, wherever they are. The overload must exist because std::visit
// instantiates all pairings.
bool Touch(const Triangles& /*a*/, const Triangles& /*b*/) { return false; }
bool Touch(const Box& box, const Capsule& capsule) { return Touch(capsule, box); }
bool Touch(const Triangles& mesh, const Capsule& capsule) { return Touch(capsule, mesh); }
bool Touch(const Triangles& mesh, const Box& box) { return Touch(box, mesh); }

bool Touch(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

Triangles Faces(const Capsule& /*capsule*/) { return {}; }
Triangles Faces(const Triangles& triangles) { return triangles; }

Triangles Faces(const Box& box) {
    const auto arm = [&box](int axis) { return box.axes[axis % 3] * box.half[axis % 3]; };
    Triangles faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0F, -1.0F}) {
            const Vec3 middle = box.centre + arm(axis) * side;
            // Turning u round with side keeps the corner order facing outwards on both opposite
            // faces, given right-handed axes.
            const Vec3 u = arm(axis + 1) * side;
            const Vec3 v = arm(axis + 2);
            faces.push_back({middle - u - v, middle + u - v, middle + u + v});
            faces.push_back({middle - u - v, middle + u + v, middle - u + v});
        }
    }
    return faces;
}

}  // namespace

Shape Shape::Of(const Capsule& capsule) {
    const auto& [from, to, radius] = capsule;
    return {capsule, {glm::min(from, to) - radius, glm::max(from, to) + radius}};
}

Shape Shape::Of(const Box& box) {
    Vec3 reach{};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(box.axes[axis]) * box.half[axis];
    return {box, {box.centre - reach, box.centre + reach}};
}

Shape Shape::Of(Triangles triangles, Vec3 anchor) {
    // Starting from a corner, not from zero, keeps the origin out of the bounds. An empty mesh
    // gets bounds of no size at the anchor, which can still have a leaf in ColliderIndex.
    const Vec3 first = triangles.empty() ? anchor : triangles.front().a;
    Bounds bounds{first, first};
    for (const auto& [a, b, c] : triangles) {
        for (const Vec3 corner : {a, b, c}) bounds.Include(corner);
    }
    return {std::move(triangles), bounds};
}

bool Overlap(const Shape& a, const Shape& b) {
    return Touch(a.bounds, b.bounds) &&
           std::visit([](const auto& first, const auto& second) { return Touch(first, second); }, a.form, b.form);
}

std::optional<SurfaceHit> FirstHit(const Ray& ray, const Shape& shape) {
    return std::visit([&ray](const auto& form) { return Cast(ray, form); }, shape.form);
}

Vec3 ClosestPoint(const Shape& shape, Vec3 point) {
    return std::visit([point](const auto& form) { return Closest(form, point); }, shape.form);
}

Shape::Triangles FlatFaces(const Shape& shape) {
    return std::visit([](const auto& form) { return Faces(form); }, shape.form);
}

}  // namespace Engine
