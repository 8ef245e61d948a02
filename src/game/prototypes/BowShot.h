#pragma once

#include "engine/core/Math.h"

/// An arrow as it leaves the bow, in the plane of its flight: +x is ahead.
struct BowShot {
    float force = 0;  ///< Its speed.
    float angle = 0;  ///< Degrees above the level.
    Engine::Vec3 initialVelocity{};

    /// `draw` runs from 0 to 1, and picks the same share of both ranges.
    static BowShot Drawn(float draw, Engine::Vec2 speedRange, Engine::Vec2 angleRange) {
        const float force = Engine::Lerp(speedRange.x, speedRange.y, draw);
        const float angle = Engine::Lerp(angleRange.x, angleRange.y, draw);
        const float radians = Engine::Radians(angle);
        return {force, angle, {force * std::cos(radians), force * std::sin(radians), 0}};
    }
};
