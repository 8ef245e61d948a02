#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

/// A sun, and soft light from the sky and the ground. With the defaults a surface that faces up shows
/// its own colour, and the shade is cool and never dark.
struct Light {
    Vec3 towardsSun{-0.22F, 0.8F, -0.56F};
    Colour sun{0.40F, 0.36F, 0.27F};
    Colour sky{0.69F, 0.72F, 0.79F};
    Colour ground{0.66F, 0.57F, 0.66F};
};

/// What is behind everything: a gradient down the screen.
struct Backdrop {
    Colour top = Rgb(0x4FB4F5);
    Colour bottom = Rgb(0xBDEBFF);
};

}  // namespace Engine
