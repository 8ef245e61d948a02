#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Placed(Object().WorldPose());
}

void MeshRenderer::DrawInWorld(WorldPass& pass) {
    constexpr int ColourId = MaterialProperties::IdOf("_Color");
    const Colour colour = tint * properties.FindColour(ColourId).value_or(Colours::White);
    if (!mesh || colour.a <= 0) return;

    Material look = material;
    if (look.blend == Blend::Opaque && colour.a < 1) look.blend = Blend::Alpha;
    pass.meshes.push_back({mesh.get(), Object().WorldPose(), colour, flash, look});
}

}  // namespace Engine
