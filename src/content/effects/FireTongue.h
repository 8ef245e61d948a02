#pragma once

#include "content/kit/Shapes.h"

namespace Content {

/// A solid flame that stands on `at`, red at its root and yellow at its tip.
inline Shapes FireTongue(Vec3 at, float width, float height, Vec3 turn = {}) {
    const Lathe drop{.at = at,
                     .size = {width, height, width},
                     .turn = turn,
                     .colour = Palette::Yellow,
                     .sides = 5,
                     .profile = {{0.3F, 0}, {0.5F, 0.28F}, {0.26F, 0.62F}, {0, 1}}};
    return Glowing(Smooth(Shaded(Palette::Red, drop)), 0.7F);
}

}  // namespace Content
