#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

struct MeshVertex {
    Vec3 position{};
    Vec3 normal = Axis::Up;
    Colour32 colour;
    float glow = 0;  ///< From 0, shaded by the scene's light, to 1, showing its own colour.
};

/// Coloured triangles that never change, so that any number of objects can share them.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// Three indices make a triangle (a, b, c), whose front faces along `Cross(b - a, c - a)`.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const MeshVertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    const Bounds& LocalBounds() const { return m_bounds; }

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    Bounds m_bounds;
};

/// How meshes are held. `MeshBuilder` makes them.
using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace Engine
