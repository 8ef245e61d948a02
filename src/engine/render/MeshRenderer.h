#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Draws a mesh where its object is.
class MeshRenderer : public Drawable {
public:
    /// Looks smaller than this on the screen, a mesh has facets too fine to see, which are slow to draw.
    static constexpr float DistantBelowPixels = 80;

    SharedMesh mesh;  ///< May be none.
    /// If any, drawn instead of `mesh` where the object looks smaller than `DistantBelowPixels` across: a cut
    /// of the same shape with fewer facets. `mesh` alone is what the object is measured by.
    SharedMesh distantMesh;
    Material material;
    Colour tint;      ///< Multiplies the mesh's colours; its alpha fades the mesh.
    float flash = 0;  ///< From 0 to 1, all white.
    MaterialProperties properties;
    /// For what seldom moves or changes, such as the ground. Where the processor draws without multisampling, the
    /// pixels of all the scenery are kept together, and drawn anew only when the view or any piece of it changes.
    bool scenery = false;

    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh shown, Material look = {}) : mesh(std::move(shown)), material(look) {}

    /// Without a mesh, the object's position.
    Bounds WorldBounds() const;

    void DrawInWorld(WorldPass& pass) override;

private:
    const Mesh& MeshFor(const WorldPass& pass, const Pose& pose) const;
};

}  // namespace Engine
