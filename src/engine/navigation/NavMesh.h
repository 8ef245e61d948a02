#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/NavBake.h"
#include "engine/navigation/Navigation.h"

class dtNavMesh;
class dtNavMeshQuery;
struct dtPoly;

namespace Engine {

/// Baked ground, and the ways across it.
///
/// The shortest way would put a whole crowd on one line along the inner edge of every bend. So a route is
/// a ribbon as wide as the road, found once and shared, and each walker takes its own lane along it.
class NavMesh {
public:
    using Polygon = std::uint32_t;

    struct Spot {
        Vec3 position{};
        Polygon polygon = 0;
    };

    /// The bake must not be empty.
    explicit NavMesh(NavBake bake);

    std::optional<Spot> Nearest(Vec3 position, float radius, AreaMask areas) const;
    /// Where something at `position` comes to stand: on the ground under it, up to a level below, or else on
    /// the nearest ground within `reach` to the side. `preferred` decides on a border between areas.
    std::optional<Spot> Landing(Vec3 position, float reach, AreaMask preferred) const;

    /// The points after `from` of a walk to `to`, or as near to it as the areas allow, `margin` from the edges.
    std::vector<Vec3> Path(Spot from, Spot to, AreaMask areas, float margin);

private:
    /// A line across the road.
    struct Rung {
        Vec3 left{};
        Vec3 right{};
    };

    struct Route {
        std::vector<Rung> rungs;
        Polygon end = 0;
    };

    template <class Score>
    std::optional<Spot> Best(Vec3 position, Vec3 reach, AreaMask areas, Score score) const;

    Route FindRoute(Polygon from, Polygon to, AreaMask areas) const;
    void AddBend(std::vector<Rung>& rungs, const Rung& exit, std::uint16_t room) const;
    Rung Between(Polygon from, Polygon to) const;

    const dtPoly& Data(Polygon polygon) const;
    Vec3 Corner(const dtPoly& polygon, int index) const;
    Vec3 Centre(Polygon polygon) const;
    Vec3 ClosestPoint(Polygon polygon, Vec3 position) const;
    std::uint16_t RoomOf(Polygon polygon) const;
    bool IsInRoom(Vec3 position, std::uint16_t room) const;

    NavBake m_bake;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> m_query;
    std::map<std::tuple<Polygon, Polygon, AreaMask>, Route> m_routes;
};

/// The mesh that agents walk on now; kept with `PerRun`.
struct CurrentNavMesh {
    std::unique_ptr<NavMesh> mesh;  ///< May be none.
    HandleId surface;
    std::uint32_t version = 0;  ///< Rises whenever the mesh is replaced or removed.

    void Replace(std::unique_ptr<NavMesh> next, HandleId owner) {
        mesh = std::move(next);
        surface = owner;
        ++version;
    }
};

}  // namespace Engine
