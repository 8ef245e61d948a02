#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace Engine {

/// The surface that the game is drawn on, in pixels from its bottom-left corner. The platform keeps it
/// up to date; without a window it is whatever a test sets.
struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 160;
    /// Pixels lost to notches and rounded corners at the left, bottom, right and top.
    Vec4 unsafeMargins{};

    // What the game asks of the platform.
    int targetFrameRate = 60;
    std::optional<Vec2i> requestedSize;  ///< Cleared by the platform once it has resized the window.

    static Screen& Current() { return PerRun<Screen>(); }

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return Size().x / Size().y; }
    Rect SafeArea() const {
        return {unsafeMargins.x, unsafeMargins.y, Size().x - unsafeMargins.x - unsafeMargins.z,
                Size().y - unsafeMargins.y - unsafeMargins.w};
    }
};

}  // namespace Engine
