#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Draws a mesh where its object is.
class MeshRenderer : public Drawable {
public:
    SharedMesh mesh;  ///< May be none.
    Material material;
    Colour tint;      ///< Multiplies the mesh's colours; its alpha fades the mesh.
    float flash = 0;  ///< From 0 to 1, all white.
    MaterialProperties properties;

    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh shown, Material look = {}) : mesh(std::move(shown)), material(look) {}

    /// Without a mesh, the object's position.
    Bounds WorldBounds() const;

    void DrawInWorld(WorldPass& pass) override;
};

}  // namespace Engine
