#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

/// The part of a window that the game fills: all of it, unless it is wider than 3:4. In pixels.
struct Letterbox {
    Vec2i corner{};  ///< From the bottom-left.
    Vec2i size{1, 1};

    static Letterbox Inside(Vec2i window) {
        const Vec2i size = glm::max(Vec2i{std::min(window.x, window.y * 3 / 4), window.y}, 1);
        return {{(window.x - size.x) / 2, 0}, size};
    }

    /// The middle of a pixel counted from the window's top-left, as a point of the game's screen.
    Vec2 ToScreen(Vec2 pixel) const { return Vec2{pixel.x + 0.5F, Vec2{size}.y - pixel.y - 0.5F} - Vec2{corner}; }
};

}  // namespace Engine
