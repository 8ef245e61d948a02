#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace MeshTool {

/// Fits a box collider on `target` to the meshes of its tree, and gives their bounds as if it stood unturned
/// at the origin, at its own scale. With `isActive`, what is switched off is left out.
Engine::Bounds SpownCollider(Engine::SceneObject& target, bool isActive = false);

/// Points at that height which have the plane's mesh straight below them, within 100. It gives up, with
/// a warning and the points found so far, after a long run of misses.
std::vector<Engine::Vec3> GetRandomPointsInMesh(Engine::SceneObject& plane, int pointCounts, float height);

}  // namespace MeshTool
