/*
 * Loads a baked tile into Detour and answers where something stands and how it walks from there.
 * Best is the shared search behind Nearest, Landing and IsInRoom, which differ only in how they
 * score a candidate. Path looks up or finds a route of rungs between two polygons, then places one
 * point on each rung at the walker's own fraction of its width. Routes are kept by start, end and
 * areas for as long as the mesh lives, so they hold nothing that belongs to a single walker.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine {
namespace {

// The header names the type without including Detour, so the match is checked here.
static_assert(std::is_same_v<NavMesh::Polygon, dtPolyRef>);

// Best starts from this value and takes only lower scores, so a candidate scored with it cannot
// win.
constexpr float Never = std::numeric_limits<float>::infinity();
/// A level of 5, and half as much again for what is dropped over a slope.
constexpr float LongestDrop = 7.5F;
/// How deep in the ground something may be and still count as standing on it.
constexpr float DeepestSinking = 1;
constexpr int StepsPerBend = 8;
// The limit on nodes in one search. When they run out, Detour returns the way to the nearest
// polygon that it reached.
constexpr int SearchNodes = 4096;

dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    // The cast keeps the low 16 bits, which cover the 16 areas. An empty mask lets no polygon
    // through.
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

// A quadratic curve: halfway along it is a quarter of each end and half of the control point.
Vec3 Curve(Vec3 from, Vec3 control, Vec3 to, float t) { return Lerp(Lerp(from, control, t), Lerp(control, to, t), t); }

/// Where the line that leaves `from` at right angles to `acrossFrom` meets the like line through `to`.
std::optional<Vec3> Elbow(Vec3 from, Vec3 acrossFrom, Vec3 to, Vec3 acrossTo) {
    const Vec3 heading = Normalised(Cross(acrossFrom, Axis::Up));
    const Vec3 exitLine = Normalised(Level(acrossTo));
    const float turn = Dot(heading, exitLine);
    // `turn` is the sine of the bend's angle. Below about 6 degrees the two lines are nearly
    // parallel and would meet far away or not at all, so the way counts as straight.
    if (std::abs(turn) < 0.1F) return {};
    // From (0, 0, 0) with its rung along +x the heading is +z. With `to` at (4, 0, 4) and its rung
    // along -z, the step is -4 / -1 = 4 and the elbow is (0, 0, 4).
    const Vec3 elbow = from + heading * (Dot(to - from, exitLine) / turn);
    return Vec3{elbow.x, (from.y + to.y) / 2, elbow.z};
}

}  // namespace

NavMesh::NavMesh(NavBake bake)
    : m_bake(std::move(bake)),
      m_mesh(dtAllocNavMesh(), dtFreeNavMesh),
      m_query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // The flags of 0 leave the tile's memory with m_bake, and Detour goes on working in it. So the
    // tile must not change afterwards, and m_bake has to stay declared before m_mesh to outlive
    // it.
    if (dtStatusFailed(m_mesh->init(m_bake.tile.data(), static_cast<int>(m_bake.tile.size()), 0)) ||
        dtStatusFailed(m_query->init(m_mesh.get(), SearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be loaded");
    }
}

/// Of the polygons within `reach`, the closest point with the least score. `Never` rules one out.
template <class Score>
std::optional<NavMesh::Spot> NavMesh::Best(Vec3 position, Vec3 reach, AreaMask areas, Score score) const {
    const dtQueryFilter filter = FilterFor(areas);
    // Room for every polygon, so the query cannot cut its result short.
    std::vector<Polygon> polygons(m_bake.rooms.size());
    int count = 0;
    m_query->queryPolygons(&position.x, &reach.x, &filter, polygons.data(), &count, static_cast<int>(polygons.size()));

    std::optional<Spot> best;
    float least = Never;
    for (int i = 0; i < count; ++i) {
        const Spot spot{ClosestPoint(polygons[i], position), polygons[i]};
        if (const float value = score(spot); value < least) {
            least = value;
            best = spot;
        }
    }
    return best;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, float radius, AreaMask areas) const {
    return Best(position, Vec3(radius), areas, [&](const Spot& spot) {
        const float distance = Distance(spot.position, position);
        // The query takes a box, whose corners lie farther away than the radius.
        if (distance > radius) return Never;
        return distance;
    });
}

std::optional<NavMesh::Spot> NavMesh::Landing(Vec3 position, float reach, AreaMask preferred) const {
    const Vec3 box{reach, std::max(reach, LongestDrop), reach};
    return Best(position, box, Navigation::AllAreas, [&](const Spot& spot) {
        const Vec3 offset = position - spot.position;
        const float aside = Length(Level(offset));
        if (aside > reach || std::abs(offset.y) > box.y) return Never;
        const bool isUnder = aside < 0.01F && offset.y > -DeepestSinking && offset.y <= LongestDrop;
        const bool isPreferred = (Data(spot.polygon).flags & preferred) != 0;
        // Ground underneath scores at most about 7.6 and other ground at least 15, so a drop of 3
        // beats a ledge 0.5 to the side. The 0.1 only settles near ties, such as a border between
        // two areas.
        return Length(offset) + (isUnder ? 0 : 2 * LongestDrop) + (isPreferred ? 0 : 0.1F);
    });
}

std::vector<Vec3> NavMesh::Path(Spot from, Spot to, AreaMask areas, float margin) {
    areas |= Data(from.polygon).flags;  // One who has been pushed onto forbidden ground may walk off it.
    // The key uses the widened mask, so walkers that start on different ground do not share a
    // route by mistake.
    const auto [known, isNew] = m_routes.try_emplace({from.polygon, to.polygon, areas});
    if (isNew) known->second = FindRoute(from.polygon, to.polygon, areas);
    const auto& [rungs, end] = known->second;

    std::vector<Vec3> path;
    path.reserve(rungs.size() + 1);
    if (!rungs.empty()) {
        const Vec3 across = Level(rungs.front().right - rungs.front().left);
        // 0 at the left end and 1 at the right. A walker 2 units into a rung of 8 has lane 0.25,
        // and on a later rung of 12 it passes 3 units from the left.
        const float lane = Dot(from.position - rungs.front().left, across) / SqrLength(across);
        for (const auto& [left, right] : rungs) {
            // A margin of 1 on a rung of 10 keeps lanes within 0.1 and 0.9. The cap of 0.5 sends
            // everyone through the middle of a rung narrower than two margins, and keeps the
            // clamp's limits in order.
            const float verge = std::min(0.5F, margin / Distance(left, right));
            path.push_back(Lerp(left, right, std::clamp(lane, verge, 1 - verge)));
        }
    }
    // Where the goal cannot be reached, the route's last polygon is not the goal's, and this is
    // the point of it closest to the goal.
    path.push_back(ClosestPoint(end, to.position));
    return path;
}

// The search runs between centres, so that a route does not depend on who asked for it first.
NavMesh::Route NavMesh::FindRoute(Polygon from, Polygon to, AreaMask areas) const {
    const dtQueryFilter filter = FilterFor(areas);
    const Vec3 start = Centre(from);
    const Vec3 goal = Centre(to);
    std::vector<Polygon> corridor(m_bake.rooms.size());
    int count = 0;
    m_query->findPath(from, to, &start.x, &goal.x, &filter, corridor.data(), &count, static_cast<int>(corridor.size()));

    // If the search finds nothing, the route ends where it began and has no rungs.
    Route route{.end = count > 0 ? corridor[count - 1] : from};
    for (int i = 1; i < count; ++i) {
        const std::uint16_t room = RoomOf(corridor[i - 1]);
        // A room is convex, so crossings inside it need no rung. Room 0 marks ground that is not
        // convex, where every crossing is kept.
        if (room != 0 && room == RoomOf(corridor[i])) continue;
        const Rung exit = Between(corridor[i - 1], corridor[i]);
        // As crossings inside a room are skipped, the last rung is the one through which the route
        // came in. The room where it starts has none, and so gets no bend.
        if (room != 0 && !route.rungs.empty()) AddBend(route.rungs, exit, room);
        route.rungs.push_back(exit);
    }
    return route;
}

// A curve stays within its ends and its control point, so in a convex room it cannot leave the ground.
void NavMesh::AddBend(std::vector<Rung>& rungs, const Rung& exit, std::uint16_t room) const {
    // A copy, because adding rungs below may move the vector's contents.
    const Rung entry = rungs.back();
    const auto left = Elbow(entry.left, entry.right - entry.left, exit.left, exit.right - exit.left);
    const auto right = Elbow(entry.right, entry.right - entry.left, exit.right, exit.right - exit.left);
    // Without both elbows on the room's ground, walkers go straight from entry to exit.
    if (!left || !right || !IsInRoom(*left, room) || !IsInRoom(*right, room)) return;

    // Adds the seven rungs strictly between the ends: the entry is already there and the caller
    // adds the exit.
    for (int step = 1; step < StepsPerBend; ++step) {
        const float t = static_cast<float>(step) / StepsPerBend;
        rungs.push_back({Curve(entry.left, *left, exit.left, t), Curve(entry.right, *right, exit.right, t)});
    }
}

NavMesh::Rung NavMesh::Between(Polygon from, Polygon to) const {
    const dtLink* links = m_mesh->getTileByRef(from)->links;
    const dtPoly& polygon = Data(from);
    // The polygons must be neighbours, as successive ones in a corridor are; the loop ends only at
    // a link between them.
    unsigned link = polygon.firstLink;
    while (links[link].ref != to) link = links[link].next;
    // Polygons all wind the same way, so the edge's first corner is on the same side of the walk
    // at each rung. Lanes depend on that.
    return {Corner(polygon, links[link].edge), Corner(polygon, links[link].edge + 1)};
}

const dtPoly& NavMesh::Data(Polygon polygon) const {
    return m_mesh->getTileByRef(polygon)->polys[m_mesh->decodePolyIdPoly(polygon)];
}

Vec3 NavMesh::Corner(const dtPoly& polygon, int index) const {
    const std::size_t vertex = polygon.verts[index % polygon.vertCount];
    // The const view is needed because Detour keeps its other getTile private. A bake is a single
    // tile, so its index is 0.
    const float* coordinates = std::as_const(*m_mesh).getTile(0)->verts + 3 * vertex;
    return {coordinates[0], coordinates[1], coordinates[2]};
}

Vec3 NavMesh::Centre(Polygon polygon) const {
    const dtPoly& data = Data(polygon);
    Vec3 sum{};
    for (int i = 0; i < data.vertCount; ++i) sum += Corner(data, i);
    return sum / static_cast<float>(data.vertCount);
}

Vec3 NavMesh::ClosestPoint(Polygon polygon, Vec3 position) const {
    Vec3 closest{};
    m_query->closestPointOnPoly(polygon, &position.x, &closest.x, nullptr);
    return closest;
}

std::uint16_t NavMesh::RoomOf(Polygon polygon) const { return m_bake.rooms[m_mesh->decodePolyIdPoly(polygon)]; }

bool NavMesh::IsInRoom(Vec3 position, std::uint16_t room) const {
    // An elbow's height is only the mean of its ends, so the search is tall and the distance is
    // measured on the level.
    constexpr float Slack = 0.3F;
    const auto inRoom = [&](const Spot& spot) {
        return RoomOf(spot.polygon) == room && Length(Level(spot.position - position)) < Slack ? 0 : Never;
    };
    return Best(position, {Slack, LongestDrop, Slack}, Navigation::AllAreas, inRoom).has_value();
}

}  // namespace Engine
