#pragma once

#include "engine/core/Layers.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A soft round shadow under its object.
class BlobShadow : public Drawable {
public:
    float radius = 1;  ///< Scaled with the object.
    float opacity = 0.35F;
    /// The shadow lies on the first solid collider of these layers below the object, follows its slope and
    /// fades with the height above it. With no layers it lies level at the object's origin.
    LayerMask ground = 0;

    void DrawInWorld(WorldPass& pass) override;
};

}  // namespace Engine
