/*
 * Turns collider faces into a Detour tile whose polygons stay grouped by the flat piece that they
 * came from. BakeNavMesh labels the faces that are level enough, fills a Recast heightfield with
 * them, traces its regions into polygons and edits these before it packs them. The label carries
 * the area through Recast, and the region number becomes the polygon's room. Borders point into
 * the polygon mesh, so closing a passage changes the mesh itself and has to happen before
 * BuildTile reads it. A step that fails throws, while input without ground gives an empty bake.
 */
#include "engine/navigation/NavBake.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

constexpr float VoxelWidth = 0.25F;
constexpr float VoxelHeight = 0.05F;
constexpr float HighestStep = 0.4F;
constexpr float Headroom = 2;
constexpr float GroundThickness = 1;
/// A face whose normal points up less than this, at about 45 degrees, is too steep.
constexpr float LeastNormalY = 0.7F;
/// A slope is level with the road beside it for a short stretch; that must not become a shortcut.
constexpr float NarrowestPassage = 2;
/// How far, in voxels, a simplified outline may stray.
constexpr float OutlineError = 1.3F;
// Detour's own limit, so that its tile builder accepts the polygons; it also sets the stride of
// the polygon array that BordersByRegion walks.
constexpr int MostCorners = DT_VERTS_PER_POLYGON;

// For heights only, as columns are five times as wide as they are high: HighestStep becomes 0.4 /
// 0.05 = 8 voxels, and Headroom 40.
int InVoxels(float height) { return RoundToInt(height / VoxelHeight); }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

/// Recast merges neighbouring ground of one "area" number into one region. To keep each flat face a region
/// of its own, its 62 numbers are dealt out in turn as labels, each area of ours having its share.
class Labels {
public:
    // Each area has its entry before the first label is dealt. The number and order of the entries
    // decide what a label means, so they must not change afterwards.
    explicit Labels(const std::vector<NavSource>& sources) {
        for (const NavSource& source : sources) m_dealt[source.area] = 0;
    }

    // The area must be one of the sources'. With three areas each has 62 / 3 = 20 turns, and the
    // third label of the second area is 1 + 1 + 2 * 3 = 8; AreaOf finds the way back by (8 - 1) %
    // 3 = 1. Labels start at 1 because 0 is Recast's mark for ground that cannot be walked on.
    // After its last turn an area begins again at its first label.
    unsigned char Next(int area) {
        const auto entry = m_dealt.find(area);
        const int turn = entry->second++ % (LabelCount / AreaCount());
        return static_cast<unsigned char>(1 + std::distance(m_dealt.begin(), entry) + turn * AreaCount());
    }

    int AreaOf(unsigned char label) const { return std::next(m_dealt.begin(), (label - 1) % AreaCount())->first; }

private:
    static constexpr int LabelCount = RC_WALKABLE_AREA - 1;

    int AreaCount() const { return static_cast<int>(m_dealt.size()); }

    std::map<int, int> m_dealt;
};

struct Floor {
    Triangle triangle;
    unsigned char label = 0;
};

bool InOnePlane(const Triangle& a, const Triangle& b) {
    // The normals may differ by about 0.8 degrees. The distance test then tells parallel planes
    // apart, such as two steps of a stair.
    return Dot(a.Normal(), b.Normal()) > 0.9999F && std::abs(Dot(b.a - a.a, a.Normal())) < VoxelHeight;
}

std::vector<Floor> FindFloors(const std::vector<NavSource>& sources, Labels& labels) {
    std::vector<Floor> floors;
    for (const NavSource& source : sources) {
        // Gathered afresh for each source, so that two colliders draw separate labels even where
        // their tops are level with each other.
        std::vector<Floor> planes;
        for (const Triangle& face : source.faces) {
            if (face.Normal().y < LeastNormalY) continue;
            auto plane = std::find_if(planes.begin(), planes.end(),
                                      [&](const Floor& known) { return InOnePlane(known.triangle, face); });
            if (plane == planes.end()) plane = planes.insert(plane, {face, labels.Next(source.area)});
            floors.push_back({face, plane->label});
        }
    }
    return floors;
}

Bounds BoundsOf(const std::vector<Floor>& floors) {
    // Needs at least one floor.
    Bounds bounds{floors.front().triangle.a, floors.front().triangle.a};
    for (const auto& [triangle, label] : floors) {
        for (const Vec3 corner : {triangle.a, triangle.b, triangle.c}) bounds.Include(corner);
    }
    // Rasterise fills the ground down to GroundThickness below its surface. With the lowest floor
    // at 0 the field begins at -1, and that floor's top is voxel 20.
    bounds.min.y -= GroundThickness;
    return bounds;
}

/// Twice the area of the triangle as seen from above; positive when it faces up.
float TurnFromAbove(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).y; }

/// Fills the columns whose centres the floor covers. Recast's own rasteriser fills all that it touches, which
/// would make neighbouring cells overlap and fray their common edge.
void Rasterise(rcContext& context, const Floor& floor, rcHeightfield& field) {
    const Vec3 origin{field.bmin[0], field.bmin[1], field.bmin[2]};
    const Vec3 voxel{VoxelWidth, VoxelHeight, VoxelWidth};
    const Vec3 a = (floor.triangle.a - origin) / voxel;
    const Vec3 b = (floor.triangle.b - origin) / voxel;
    const Vec3 c = (floor.triangle.c - origin) / voxel;
    const Vec3i first(glm::min(a, glm::min(b, c)));
    const Vec3i last(glm::max(a, glm::max(b, c)));
    // Positive, since FindFloors lets only upward faces through; the signs of the weights below
    // depend on it.
    const float whole = TurnFromAbove(a, b, c);

    // A corner on the far edge of the bounds falls one past the last column, such as 40 in a field
    // of 40, so both loops also stop at the field's size.
    for (int z = first.z; z <= std::min(last.z, field.height - 1); ++z) {
        for (int x = first.x; x <= std::min(last.x, field.width - 1); ++x) {
            const Vec3 centre = Vec3(x, 0, z) + 0.5F;
            // Each weight is the share of the area opposite one corner. They add up to 1, all are
            // positive inside the triangle, and they blend the corners' heights into the height at
            // the centre.
            const Vec3 weights =
                Vec3{TurnFromAbove(centre, b, c), TurnFromAbove(a, centre, c), TurnFromAbove(a, b, centre)} / whole;
            // A centre on the edge between two triangles has a weight near 0 in both. The
            // tolerance keeps rounding from dropping it twice, which would leave a hole.
            if (std::min({weights.x, weights.y, weights.z}) < -1e-4F) continue;
            const int top = RoundToInt(Dot(weights, {a.y, b.y, c.y}));
            // A span holds its top in a few bits, so ground too far above the lowest floor fails
            // the bake here.
            Require(top <= RC_SPAN_MAX_HEIGHT);
            Require(
                rcAddSpan(&context, field, x, z, std::max(0, top - InVoxels(GroundThickness)), top, floor.label, 1));
        }
    }
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*release)(T*)) {
    // Recast's allocators return null on failure. Once owned, the object is released even when a
    // later step throws.
    Require(object != nullptr);
    return {object, release};
}

void BuildPolygons(const std::vector<Floor>& floors, rcPolyMesh& mesh) {
    rcContext context(false);
    const Bounds bounds = BoundsOf(floors);
    const Vec3i size(glm::ceil(bounds.Size() / VoxelWidth));

    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *field, size.x, size.z, &bounds.min.x, &bounds.max.x, VoxelWidth, VoxelHeight));
    for (const Floor& floor : floors) Rasterise(context, floor, *field);

    const auto ground = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, InVoxels(Headroom), InVoxels(HighestStep), *field, *ground));
    // The zeros ask for no border, no least size and no merging of small regions. Without a
    // border, the neighbours in the polygon mesh are plain polygon indices, as BordersByRegion
    // expects.
    Require(rcBuildRegionsMonotone(&context, *ground, 0, 0, 0));

    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    // The 0 leaves long edges unsplit. Split ones could fall below NarrowestPassage and be closed.
    Require(rcBuildContours(&context, *ground, OutlineError, 0, *outlines));
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, MostCorners, mesh));
}

/// An edge of a polygon that does not lead into the polygon's own region.
struct Border {
    Vec3 from{};  ///< In voxels.
    Vec3 to{};
    // Points into the mesh's polygon array, so it is valid only while that mesh lives.
    unsigned short* neighbour = nullptr;
};

std::map<unsigned short, std::vector<Border>> BordersByRegion(rcPolyMesh& mesh) {
    const auto vertex = [&mesh](std::size_t index) {
        return Vec3(mesh.verts[3 * index], 0, mesh.verts[3 * index + 2]);
    };
    std::map<unsigned short, std::vector<Border>> borders;
    for (std::ptrdiff_t polygon = 0; polygon < mesh.npolys; ++polygon) {
        // A polygon takes two runs of MostCorners entries: its corners, padded with the null
        // index, and then the neighbour across the edge that starts at each corner.
        unsigned short* corners = mesh.polys + polygon * 2 * MostCorners;
        const auto count = std::find(corners, corners + MostCorners, RC_MESH_NULL_IDX) - corners;
        for (int i = 0; i < count; ++i) {
            unsigned short& neighbour = corners[MostCorners + i];
            if (neighbour != RC_MESH_NULL_IDX && mesh.regs[neighbour] == mesh.regs[polygon]) continue;
            borders[mesh.regs[polygon]].push_back({vertex(corners[i]), vertex(corners[(i + 1) % count]), &neighbour});
        }
    }
    return borders;
}

bool IsConvex(const std::vector<Border>& outline) {
    return std::all_of(outline.begin(), outline.end(), [&](const Border& edge) {
        // The turn equals the edge's length times the other corner's distance from its line. A
        // corner may thus lie up to 1.3 voxels outside, as far as simplifying may have moved it;
        // for an edge of 40 voxels the slack is -52.
        const float slack = -OutlineError * Distance(edge.from, edge.to);
        return std::all_of(outline.begin(), outline.end(),
                           [&](const Border& other) { return TurnFromAbove(edge.from, edge.to, other.from) >= slack; });
    });
}

void CloseNarrowPassages(const std::vector<Border>& outline) {
    for (const Border& edge : outline) {
        // An edge of 7 voxels is 1.75 units and is closed; one of 8 is exactly 2 and stays open.
        // The region on the other side meets the same edge in its own outline, so both directions
        // close.
        if (Distance(edge.from, edge.to) * VoxelWidth < NarrowestPassage) *edge.neighbour = RC_MESH_NULL_IDX;
    }
}

// Every polygon lies in one plane, so its corners give its heights and no detail mesh is needed.
std::vector<unsigned char> BuildTile(const rcPolyMesh& mesh) {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = Headroom;
    params.walkableClimb = HighestStep;
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The data comes from Detour's allocator, so it is copied and then given back with dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace

NavBake BakeNavMesh(const std::vector<NavSource>& sources) {
    Labels labels(sources);
    const std::vector<Floor> floors = FindFloors(sources, labels);
    if (floors.empty()) return {};

    const auto mesh = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    BuildPolygons(floors, *mesh);
    if (mesh->npolys == 0) return {};

    // Rooms are in polygon order, which the tile keeps, so a polygon's index in Detour also finds
    // its room.
    NavBake bake{.rooms = {mesh->regs, mesh->regs + mesh->npolys}};
    for (const auto& [region, outline] : BordersByRegion(*mesh)) {
        CloseNarrowPassages(outline);
        if (!IsConvex(outline)) std::replace(bake.rooms.begin(), bake.rooms.end(), region, std::uint16_t{0});
    }
    // Flags have 16 bits, one for each area from 0 to 15. They must be set before BuildTile copies
    // them.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = 1U << labels.AreaOf(mesh->areas[i]);
    bake.tile = BuildTile(*mesh);
    return bake;
}

}  // namespace Engine
