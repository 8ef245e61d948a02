/*
 * Answers position queries from the run's current mesh, giving nothing while there is none or no
 * ground lies within the radius.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/PerRun.h"
#include "engine/navigation/NavMesh.h"

namespace Engine::Navigation {

std::optional<Vec3> SamplePosition(Vec3 position, float radius, AreaMask areas) {
    const auto& mesh = PerRun<CurrentNavMesh>().mesh;
    if (!mesh) return {};
    const auto spot = mesh->Nearest(position, radius, areas);
    if (!spot) return {};
    return spot->position;
}

}  // namespace Engine::Navigation
