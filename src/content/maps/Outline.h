#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Content {

/// A convex polygon on the ground: points (x, z), anticlockwise as seen from above.
using Outline = std::vector<Engine::Vec2>;

/// Its corners are rounded by `radii`, from the far right one anticlockwise.
Outline RoundedRectangle(Engine::Vec2 centre, Engine::Vec2 halfSize, std::array<float, 4> radii = {});
Outline ConvexHull(std::vector<Engine::Vec2> points);
/// Empty, or less than a triangle, where they do not overlap.
Outline Overlap(Outline a, const Outline& b);

}  // namespace Content
