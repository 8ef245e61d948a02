#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Solid.h"

namespace Engine {

/// The surface that a solid is given.
struct Paint {
    Colour colour;
    std::optional<Colour> bottom;  ///< If given, the colour fades into this towards the solid's lowest point.
    float glow = 0;                ///< See `MeshVertex`.
    float mottle = 0;              ///< Each face is brighter or darker by up to this share.
    bool smooth = false;           ///< Shades across gentle edges. Otherwise every face is flat.
};

/// Merges painted solids into one mesh: `MeshBuilder().Add(Solids::Box(), {.scale = {2, 1, 2}}).Build()`.
class MeshBuilder {
public:
    MeshBuilder& Add(const Solid& solid, const Pose& pose = {}, const Paint& paint = {});
    /// Leaves the builder empty.
    SharedMesh Build();

private:
    /// Reuses an equal vertex among those from `first` on.
    std::uint32_t AddVertex(const MeshVertex& vertex, std::size_t first);

    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    RandomStream m_mottling;
};

}  // namespace Engine
