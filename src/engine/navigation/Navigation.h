#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// One bit per navigation area.
using AreaMask = std::uint32_t;

namespace Navigation {

inline constexpr int AreaCount = 16;
inline constexpr AreaMask AllAreas = ~AreaMask{0};

/// The nearest point of the baked mesh in the given areas, if one is within `radius`.
std::optional<Vec3> SamplePosition(Vec3 position, float radius, AreaMask areas = AllAreas);

}  // namespace Navigation
}  // namespace Engine
