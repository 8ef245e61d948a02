#pragma once

#include <string>

#include "content/kit/Shapes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

// Puts shapes on objects. Whatever moves as one should be one limb: it is then one mesh.

namespace Content {

/// For shapes that are not to be drawn in the usual way.
namespace Materials {
/// Unlit and see-through: markers and rings on the ground.
inline constexpr Engine::Material Flat{Engine::Blend::Alpha, false};
/// Adds light to what is behind it: flames, auras, beams.
inline constexpr Engine::Material Radiant{Engine::Blend::Additive, false};
}  // namespace Materials

/// The shape as one mesh. It is built once a run: equal shapes give the same mesh.
Engine::SharedMesh MeshOf(const Shapes& shape);

/// The shape with fewer facets, for where it looks small; none if it has no facets to spare.
Engine::SharedMesh DistantMeshOf(const Shapes& shape);

/// Shows the shape on the object itself, and its distant mesh where it looks small. One colour with an alpha
/// below 1, or a `SoftDisc`, makes all of it see-through, so give such shapes a limb of their own.
Engine::MeshRenderer& AddModel(Engine::SceneObject& object, const Shapes& shape, Engine::Material material = {});

/// A child at `pivot`, about which it turns, that shows the shape. The shape is measured from the pivot.
Engine::SceneObject& AddLimb(Engine::SceneObject& parent, std::string name, Vec3 pivot, const Shapes& shape,
                             Engine::Material material = {});
/// The limb as given, named `name` + "R", and its mirror image, named `name` + "L".
void AddLimbPair(Engine::SceneObject& parent, const std::string& name, Vec3 pivot, const Shapes& shape);

/// A shadow at the object's origin, for what stands on level ground.
Engine::BlobShadow& AddShadow(Engine::SceneObject& object, float radius);
/// A shadow on the road or platform below, for what walks over slopes or flies.
Engine::BlobShadow& AddDroppedShadow(Engine::SceneObject& object, float radius);

}  // namespace Content
