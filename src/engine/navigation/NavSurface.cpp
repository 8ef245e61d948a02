/*
 * Gathers the walkable colliders under a surface, bakes them and puts the result in the run's one
 * CurrentNavMesh. Each replacement raises the version there, by which a holder of an older path
 * can tell that the ground has changed.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

std::vector<NavSource> SourcesUnder(const SceneObject& root) {
    std::vector<NavSource> sources;
    for (const auto& walkable : root.GetAllInChildren<Walkable>()) {
        // The area becomes a bit in a polygon's 16 flags, so one out of range is logged and left
        // out.
        if (walkable->area < 0 || walkable->area >= Navigation::AreaCount) {
            Log::Error("\"{}\" has the navigation area {}, which does not exist", walkable->Object().Name(),
                       walkable->area);
            continue;
        }
        for (const auto& collider : walkable->Object().GetAll<Collider>()) {
            if (!collider->IsEnabled() || collider->isTrigger) continue;
            sources.push_back({FlatFaces(collider->WorldShape()), walkable->area});
        }
    }
    return sources;
}

}  // namespace

void NavSurface::Bake() {
    NavBake bake = BakeNavMesh(SourcesUnder(Object()));
    // Reached only if the bake succeeds; when it throws, the former mesh stays in use.
    PerRun<CurrentNavMesh>().Replace(bake.tile.empty() ? nullptr : std::make_unique<NavMesh>(std::move(bake)), Id());
}

void NavSurface::OnDestroy() {
    auto& current = PerRun<CurrentNavMesh>();
    // If another surface has baked since, the mesh is that one's and must survive.
    if (current.surface == Id()) current.Replace(nullptr, {});
}

}  // namespace Engine
