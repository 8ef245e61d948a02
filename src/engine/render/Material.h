#pragma once

#include <cstdint>

namespace Engine {

enum class Blend : std::uint8_t {
    Opaque,
    Alpha,     ///< See-through by its alpha.
    Additive,  ///< Adds its colour, times its alpha, to what is behind: light, fire, sparks.
};

/// How a mesh is drawn. An opaque mesh whose tint has an alpha below 1 is drawn as `Blend::Alpha`.
struct Material {
    Blend blend = Blend::Opaque;
    bool lit = true;
};

}  // namespace Engine
