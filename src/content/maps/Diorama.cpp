/*
 * Gathers a map's ground, walls and props into one mesh and lays flat shadows on the ground.
 * Ground patches are drawn at once and also remembered, because shadows are only cast in Build,
 * when all the ground is known. Each shadow is a body's outline slid along the sunlight, cut to a
 * patch and drawn just above it. Build hands over the vertices, indices and casters and leaves
 * those lists empty.
 */
#include "content/maps/Diorama.h"

#include <algorithm>

#include "content/kit/Model.h"
#include "content/maps/ThemeLook.h"
#include "engine/core/OrderedMap.h"

using namespace Engine;

namespace Content {
namespace {

/// Multiplies the ground's colour. Shadows are opaque, so two that overlap are no darker than one.
constexpr Colour Shade{0.74F, 0.77F, 0.86F};
constexpr float LowestCaster = 1.3F;
/// No shadow reaches a cell whose centre is further than this from its caster.
constexpr float ShadowReach = 28;

/// Where the part of a body above `height` shades a plane at that height.
Outline ShadowOn(float height, const std::vector<Vec3>& body) {
    // A body that rises no more than 0.5 above the plane casts nothing on it.
    if (std::ranges::none_of(body, [height](Vec3 point) { return point.y > height + 0.5F; })) return {};
    const Vec3 sun = MapLight.towardsSun;
    std::vector<Vec2> points;
    points.reserve(body.size());
    for (const Vec3 point : body) {
        // Slides the point away from the sun until it meets the plane. With a sun of {1, 2, 0}, a
        // point 4 above the plane moves by 4 / 2 = 2 suns, which is 2 in x and 4 down. Points
        // below the plane stay where they are.
        const Vec3 shaded = point - sun * (std::max(point.y - height, 0.0F) / sun.y);
        points.emplace_back(shaded.x, shaded.z);
    }
    return ConvexHull(std::move(points));
}

}  // namespace

// Corners have to go round a convex face, as it is cut into a fan from the first one. Their order
// decides both the winding and the normal.
void Diorama::AddFace(std::vector<MeshVertex> corners) {
    Vec3 area{};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    // The sum is twice the face's area. Slivers and lists of fewer than three corners end here, so
    // callers may pass an empty outline.
    if (Length(area) < 0.01F) return;

    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (MeshVertex& corner : corners) corner.normal = Normalised(area);
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
}

void Diorama::AddPatch(const Patch& patch, float glow) {
    std::vector<MeshVertex> corners;
    // Goes through the outline backwards to turn the face over: going from x towards z gives a
    // normal along -y, and the other way round gives +y.
    for (auto point = patch.outline.rbegin(); point != patch.outline.rend(); ++point) {
        corners.push_back({.position = patch.PointAt(*point), .colour = Colour32::From(patch.colour), .glow = glow});
    }
    AddFace(std::move(corners));
}

void Diorama::AddGround(Patch patch) {
    AddPatch(patch, 0);
    m_ground.push_back(std::move(patch));
}

void Diorama::AddWall(Vec3 left, Vec3 right, float bottomY, Colour top, Colour bottom) {
    const auto corner = [](Vec3 at, Colour colour) {
        return MeshVertex{.position = at, .colour = Colour32::From(colour)};
    };
    // A corner already lower than `bottomY` stays put, so the wall narrows to a triangle there, or
    // to nothing if both are.
    const auto below = [bottomY](Vec3 at) { return Vec3{at.x, std::min(at.y, bottomY), at.z}; };
    AddFace({corner(left, top), corner(right, top), corner(below(right), bottom), corner(below(left), bottom)});
}

void Diorama::AddProp(const Shapes& shape, const Pose& pose) {
    const SharedMesh mesh = MeshOf(shape);
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    std::vector<Vec3> body;
    for (MeshVertex vertex : mesh->Vertices()) {
        vertex.position = body.emplace_back(pose.ToWorld(vertex.position));
        vertex.normal = pose.rotation * vertex.normal;
        m_vertices.push_back(vertex);
    }
    for (const std::uint32_t index : mesh->Indices()) m_indices.push_back(first + index);
    // The height is the shape's own, measured before the pose is applied.
    if (mesh->LocalBounds().max.y >= LowestCaster) AddShadowOf(std::move(body));
}

void Diorama::CastShadow(const std::vector<Vec3>& body) {
    OrderedMap<float, Outline> byHeight;
    for (const Patch& ground : m_ground) {
        const Vec3 centre = ground.cell.Centre();
        // Measured from the body's first vertex, so a body needs at least one.
        if (Distance(centre, body.front()) > ShadowReach) continue;
        // Patches at the same height share one projection, which is worked out once per body.
        if (!byHeight.Contains(centre.y)) byHeight[centre.y] = ShadowOn(centre.y, body);
        const Outline shaded = Overlap(byHeight[centre.y], ground.outline);
        // Each patch gets its own cut of the shadow, in its own colour times Shade. The lift keeps
        // it from lying in the same plane as the ground.
        AddPatch({ground.cell, shaded, ground.lift + ShadowLift, ground.colour * Shade}, 0);
    }
}

SharedMesh Diorama::Build() {
    for (const auto& body : std::exchange(m_casters, {})) CastShadow(body);
    return std::make_shared<const Mesh>(std::exchange(m_vertices, {}), std::exchange(m_indices, {}));
}

}  // namespace Content
