#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace Engine {

/// The faces of one collider, with the area that those of them that can be walked on belong to.
struct NavSource {
    Shape::Triangles faces;
    int area = 0;
};

struct NavBake {
    /// Detour's description of the mesh, in which a polygon's flags are its area's bit. Empty without ground.
    std::vector<unsigned char> tile;
    /// For each polygon, its room: a flat, convex piece of one collider, such as a road cell, in which any
    /// straight line can be walked. 0 where the piece is not convex.
    std::vector<std::uint16_t> rooms;
};

NavBake BakeNavMesh(const std::vector<NavSource>& sources);

}  // namespace Engine
