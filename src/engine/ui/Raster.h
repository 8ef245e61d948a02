#pragma once

#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

/// Pixels in rows from the top.
struct Raster {
    Vec2i size{};
    std::vector<Colour32> pixels;
};

}  // namespace Engine
