/*
 * Checks a mesh's indices and measures its box once, at construction, as neither changes later.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)) {
    // Reads the member, since the parameter `vertices` has been moved from.
    const auto isVertex = [this](std::uint32_t index) { return index < m_vertices.size(); };
    if (m_indices.size() % 3 != 0 || !std::all_of(m_indices.begin(), m_indices.end(), isVertex)) {
        throw std::invalid_argument("A mesh's indices must name its vertices, three to a triangle");
    }
    // Starting at a real vertex keeps the default box from being counted.
    if (!m_vertices.empty()) m_bounds = {m_vertices.front().position, m_vertices.front().position};
    for (const MeshVertex& vertex : m_vertices) m_bounds.Include(vertex.position);
}

}  // namespace Engine
