/*
 * Builds forms as shared points and faces that index them, each wound so that it looks outwards.
 * Most round forms are only a profile handed to `Lathe`, and straight ones come from `BevelledBox`
 * or `Extrusion`. All of these add their faces through `AddFace`, which merges equal corners, so
 * the builders can describe every case with the same quads and let the needless ones collapse. The
 * direction of a profile or outline decides which way its faces look.
 */
#include "engine/render/Solid.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Engine {
namespace {

using Face = Solid::Face;
using Profile = std::vector<Vec2>;

// Returns the index of a matching point, or adds the point. The index is taken before the push,
// when the end of the list is just where the new point will land.
std::uint32_t AddPoint(Solid& solid, Vec3 point) {
    const auto known =
        std::find_if(solid.points.begin(), solid.points.end(), [point](Vec3 other) { return SamePoint(point, other); });
    const auto index = static_cast<std::uint32_t>(known - solid.points.begin());
    if (known == solid.points.end()) solid.points.push_back(point);
    return index;
}

/// Corners that coincide become one, and a face that is left with no area is dropped.
void AddFace(Solid& solid, std::span<const Vec3> corners) {
    Face face;
    for (const Vec3 corner : corners) {
        const std::uint32_t index = AddPoint(solid, corner);
        if (std::find(face.begin(), face.end(), index) == face.end()) face.push_back(index);
    }
    // A quad with two corners on a lathe's axis is left with three and becomes a triangle; with
    // only two distinct corners it encloses nothing.
    if (face.size() >= 3) solid.faces.push_back(std::move(face));
}

void AddFace(Solid& solid, std::initializer_list<Vec3> corners) { AddFace(solid, std::span{corners}); }

/// For a convex solid about the origin, whose corners may then be given either way round.
void AddOutwardFace(Solid& solid, std::vector<Vec3> corners) {
    // The origin lies inside, so an outward normal points the same way as any corner of its face.
    // A negative product means that the corners run the wrong way round.
    if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
        std::reverse(corners.begin(), corners.end());
    }
    AddFace(solid, corners);
}

/// Appends `steps + 1` points of an ellipse; 0 degrees is its outermost point and 90 its top.
void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        profile.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
}

// Matches the steps of an arc to those round the axis: 12 sides give 3 steps of 30 degrees. Two is
// the least that still looks curved.
int QuarterSteps(int sides) { return std::max(2, (sides + 2) / 4); }

/// Positive when the path from `a` through `b` to `c` bends from +x towards +y.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Whether the corner at `index` can be cut off an outline that runs from +x towards +y.
bool IsEar(const Profile& outline, std::size_t index) {
    const Vec2 a = outline[(index + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[index];
    const Vec2 c = outline[(index + 1) % outline.size()];
    // The corner must not bend inwards, and no other point may lie in its triangle or on the
    // border. The triangle's own corners are left out by value.
    return Bend(a, b, c) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
           });
}

// Cuts one corner at a time off its own copy of the outline, which must run from +x towards +y.
// Each cut gives a triangle for both ends, the back one in reverse order so that it faces -z. An
// outline of 5 points takes 3 cuts.
void AddEndCaps(Solid& solid, Profile outline) {
    while (outline.size() >= 3) {
        std::size_t ear = 0;
        while (ear < outline.size() && !IsEar(outline, ear)) ++ear;
        if (ear == outline.size()) throw std::invalid_argument("An outline must not cross itself");

        const Vec2 a = outline[(ear + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[ear];
        const Vec2 c = outline[(ear + 1) % outline.size()];
        AddFace(solid, {{a, 0.5F}, {b, 0.5F}, {c, 0.5F}});
        AddFace(solid, {{c, -0.5F}, {b, -0.5F}, {a, -0.5F}});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

}  // namespace

Affine Affine::Then(const Pose& pose) const {
    // The axes are directions, so they are turned and scaled but not shifted; only the origin
    // takes the pose's position.
    const Pose aboutOrigin{{}, pose.rotation, pose.scale};
    return {aboutOrigin.ToWorld(x), aboutOrigin.ToWorld(y), aboutOrigin.ToWorld(z), pose.ToWorld(origin)};
}

Solid Solid::Moved(const Affine& move) const {
    Solid moved = *this;
    for (Vec3& point : moved.points) point = move.Apply(point);
    // Mirroring flips the side that a winding faces, so the corners are reversed to make up for
    // it.
    if (move.Mirrors()) {
        for (Face& face : moved.faces) std::reverse(face.begin(), face.end());
    }
    return moved;
}

// Moves the shared points and not the faces, so neighbouring faces stay joined. The points keep
// their order, which lets the opacities be copied as they are.
Solid Solid::Roughened(float distance, std::uint64_t seed) const {
    Solid rough{points, {}, opacities};
    RandomStream random(seed);
    for (Vec3& point : rough.points) {
        const Vec3 direction = random.UnitVector();
        point += direction * random.Range(0.0F, distance);
    }
    // Larger faces would no longer be flat.
    for (const Face& face : faces) {
        for (std::size_t i = 2; i < face.size(); ++i) rough.faces.push_back({face[0], face[i - 1], face[i]});
    }
    return rough;
}

namespace Solids {

Solid Box() { return BevelledBox({1, 1, 1}, 0); }

Solid BevelledBox(Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) * 0.5F;
    // The limit keeps `inner` above zero on every axis of a box that has a size. For {2, 1, 2} the
    // smallest half is 0.5, so the bevel stops at 0.475.
    const Vec3 inner = half - std::clamp(bevel, 0.0F, 0.95F * std::min({half.x, half.y, half.z}));
    Solid solid;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // The corner with these signs along (axis, u, v), of the side that faces along `side`.
        const auto corner = [&](int side, Vec3 signs) {
            // Only the coordinate along `side` reaches the full half size; the other two stop at
            // the bevel. With no bevel the corners for all three sides coincide, and the edge and
            // corner faces below vanish in `AddFace`.
            Vec3 point = inner;
            point[side] = half[side];
            for (int i = 0; i < 3; ++i) point[(axis + i) % 3] *= signs[i];
            return point;
        };
        for (const int a : {-1, 1}) {
            AddOutwardFace(solid, {corner(axis, {a, -1, -1}), corner(axis, {a, 1, -1}), corner(axis, {a, 1, 1}),
                                   corner(axis, {a, -1, 1})});
            // Each axis pairs with the next one for four bevelled edges, which makes twelve over
            // the three axes.
            for (const int b : {-1, 1}) {
                AddOutwardFace(solid, {corner(axis, {a, b, -1}), corner(axis, {a, b, 1}), corner(u, {a, b, 1}),
                                       corner(u, {a, b, -1})});
                // The eight corner triangles touch all three axes, so adding them for one axis is
                // enough; otherwise each would be there three times.
                if (axis != 0) continue;
                for (const int c : {-1, 1}) {
                    AddOutwardFace(solid, {corner(axis, {a, b, c}), corner(u, {a, b, c}), corner(v, {a, b, c})});
                }
            }
        }
    }
    return solid;
}

Solid Wedge() {
    const Profile side{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}};
    // Swaps x and z, so the outline's rise along x becomes a rise along z. The swap is a
    // mirroring, for which `Moved` turns the faces back.
    return Extrusion(side).Moved({.x = Axis::Forward, .z = Axis::Right});
}

Solid Extrusion(std::span<const Vec2> outline) {
    Profile ring(outline.begin(), outline.end());
    float area = 0;
    // Adds up twice the signed area, which also holds for an outline that is not convex. (0, 0),
    // (0, 1), (1, 0) gives -1 and is reversed, as the side faces and the end caps both rely on the
    // direction.
    for (std::size_t i = 2; i < ring.size(); ++i) area += Bend(ring[0], ring[i - 1], ring[i]);
    if (area < 0) std::reverse(ring.begin(), ring.end());

    Solid solid;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 next = ring[(i + 1) % ring.size()];
        AddFace(solid, {{ring[i], -0.5F}, {next, -0.5F}, {next, 0.5F}, {ring[i], 0.5F}});
    }
    AddEndCaps(solid, std::move(ring));
    return solid;
}

Solid Lathe(std::span<const Vec2> profile, int sides) {
    if (sides < 3) throw std::invalid_argument("A round form needs at least three sides");
    // Half a step round, so that a face rather than an edge looks forward.
    const auto at = [sides](Vec2 point, int step) {
        // The remainder makes the last face end on exactly the angle where the first began, which
        // closes the ring.
        const float angle = (static_cast<float>(step % sides) + 0.5F) * 2 * Pi / static_cast<float>(sides);
        return Vec3{point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
    };
    Solid solid;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 low = profile[i - 1];
        const Vec2 high = profile[i];
        for (int step = 0; step < sides; ++step) {
            // A profile that runs upwards faces away from the axis, one that runs inwards faces
            // up, and one that runs outwards faces down.
            AddFace(solid, {at(low, step), at(low, step + 1), at(high, step + 1), at(high, step)});
        }
    }
    return solid;
}

Solid Sphere(int sides) {
    Profile profile;
    AddArc(profile, {}, {0.5F, 0.5F}, -90, 90, std::max(3, sides / 2 + 1));
    return Lathe(profile, sides);
}

Solid Dome(int sides) {
    // Starting at the centre of the base makes the first stretch of the profile a floor.
    Profile profile{{0, -0.5F}};
    AddArc(profile, {0, -0.5F}, {0.5F, 1}, 0, 90, QuarterSteps(sides));
    return Lathe(profile, sides);
}

Solid Frustum(float top, int sides) {
    // For a cone the last two points coincide, so the lid collapses to nothing.
    return Lathe(Profile{{0, -0.5F}, {0.5F, -0.5F}, {top / 2, 0.5F}, {0, 0.5F}}, sides);
}

Solid Capsule(float height, int sides) {
    // Half the length of the straight part: a height of 3 gives 1, and the two caps add 0.5 each.
    // The wall is the stretch between the arcs, and disappears at a height of 1.
    const float shoulder = std::max(0.0F, height - 1) / 2;
    Profile profile;
    AddArc(profile, {0, -shoulder}, {0.5F, 0.5F}, -90, 0, QuarterSteps(sides));
    AddArc(profile, {0, shoulder}, {0.5F, 0.5F}, 0, 90, QuarterSteps(sides));
    return Lathe(profile, sides);
}

Solid Gem(float waist, int sides) { return Lathe(Profile{{0, -0.5F}, {0.5F, waist - 0.5F}, {0, 0.5F}}, sides); }

Solid Torus(float hole, int sides) {
    const float thickness = (1 - hole) / 4;
    Profile profile;
    // Six steps make a hexagon whose highest points are at 60 and 120 degrees, so the radius is
    // enlarged for those to reach 0.5. A hole of 0.5 gives a thickness of 0.125 and an inner
    // radius of 0.25.
    AddArc(profile, {0.5F - thickness, 0}, {thickness, 0.5F / std::sin(Radians(60))}, 0, 360, 6);
    return Lathe(profile, sides);
}

Solid Tube(float hole, int sides) {
    // Returns to its first point to close the inner wall, which runs downwards and so faces the
    // axis.
    return Lathe(Profile{{hole / 2, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {hole / 2, 0.5F}, {hole / 2, -0.5F}}, sides);
}

Solid Disc(float hole, int sides) { return Lathe(Profile{{0.5F, 0}, {hole / 2, 0}}, sides); }

Solid SoftDisc(float core, int sides) {
    // An extra ring halfway along the fade lets the opacity follow a curve instead of a straight
    // line.
    const float middle = (1 + core) / 2;
    Solid solid = Lathe(Profile{{0.5F, 0}, {middle / 2, 0}, {core / 2, 0}, {0, 0}}, sides);
    for (const Vec3 point : solid.points) {
        // With a core of 0.5, a point at 0.75 of the radius has 0.5 here and an opacity of about
        // 0.35. A core of 1 has no fade to divide by, and is opaque throughout.
        const float inwards = core < 1 ? Clamp01((1 - Length(point) * 2) / (1 - core)) : 1;
        solid.opacities.push_back(inwards * std::sqrt(inwards));
    }
    return solid;
}

}  // namespace Solids
}  // namespace Engine
