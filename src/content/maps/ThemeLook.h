#pragma once

#include <vector>

#include "content/kit/Shapes.h"
#include "content/maps/MapTheme.h"
#include "engine/render/Light.h"

namespace Content {

/// The colours and plants of a theme. Props stand on y = 0.
struct ThemeLook {
    Engine::Backdrop sea;  ///< The open sea is the backdrop itself, which costs nothing to draw.
    Colour shallows;
    Colour foam;
    Colour turf;
    Colour highTurf;  ///< Two levels up; one level up is half-way there.
    Colour turfEdge;
    Colour cliff;
    Colour cliffFoot;
    Colour road;
    Colour roadEdge;
    Colour masonry;
    std::vector<Shapes> trees;    ///< Up to 8 high and 5 wide.
    std::vector<Shapes> rocks;    ///< Up to 3 high and 4 wide.
    std::vector<Shapes> tufts;    ///< Small enough to hide nothing.
    std::vector<Shapes> flotsam;  ///< Out at sea.

    static ThemeLook Of(MapTheme theme);
};

/// The sun of all maps stands to the left, so that shadows fall where the camera sees them.
inline constexpr Engine::Light MapLight{.towardsSun = {-0.48F, 0.8F, -0.36F}};

}  // namespace Content
