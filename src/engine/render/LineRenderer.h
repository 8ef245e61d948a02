#pragma once

#include <vector>

#include "engine/core/Colour.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// A ribbon through some points that always faces the camera.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    bool inWorldSpace = true;  ///< Otherwise the points move with the object.
    float width = 0.3F;
    Colour colour;
    Blend blend = Blend::Alpha;

    void DrawInWorld(WorldPass& pass) override;
};

}  // namespace Engine
