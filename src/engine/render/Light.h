#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

/// A sun, and soft light from the sky and the ground. With the defaults a surface that faces up shows
/// its own colour, and the shade is cool and never dark.
struct Light {
    Vec3 towardsSun{-0.55F, 0.8F, -0.15F};
    Colour sun{0.42F, 0.38F, 0.28F};
    Colour sky{0.66F, 0.69F, 0.78F};
    Colour ground{0.56F, 0.50F, 0.62F};
};

/// What is behind everything: a gradient down the screen.
struct Backdrop {
    Colour top = Rgb(0x4FB4F5);
    Colour bottom = Rgb(0xBDEBFF);
};

}  // namespace Engine
