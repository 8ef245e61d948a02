/*
 * Adds at most one entry to the pass's list of meshes, after settling its colour, blend and level
 * of detail.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Placed(Object().WorldPose());
}

void MeshRenderer::DrawInWorld(WorldPass& pass) {
    constexpr int ColourId = MaterialProperties::IdOf("_Color");
    // White stands in for a missing property, so the tint is left as it is.
    const Colour colour = tint * properties.FindColour(ColourId).value_or(Colours::White);
    if (!mesh || colour.a <= 0) return;

    Material look = material;
    if (look.blend == Blend::Opaque && colour.a < 1) look.blend = Blend::Alpha;
    const Pose& pose = Object().WorldPose();
    pass.meshes.push_back({&MeshFor(pass, pose), pose, colour, flash, look, scenery});
}

// The width is the diagonal of the scaled box, so it does not depend on how the object is turned:
// a unit cube counts as about 1.73 wide.
const Mesh& MeshRenderer::MeshFor(const WorldPass& pass, const Pose& pose) const {
    if (!distantMesh || pass.finest) return *mesh;
    const Bounds& bounds = mesh->LocalBounds();
    const float width = Length(bounds.Size() * glm::abs(pose.scale));
    return pass.view.PixelsAcross(pose.ToWorld(bounds.Centre()), width) < DistantBelowPixels ? *distantMesh : *mesh;
}

}  // namespace Engine
