#pragma once

#include <vector>

#include "engine/core/Curve.h"

namespace Engine {

/// A number that each particle draws for itself: `0.5F`, or `{0.3F, 0.6F}`.
struct Between {
    float least;
    float most;

    constexpr Between(float exactly) : Between(exactly, exactly) {}  // NOLINT(google-explicit-constructor)
    constexpr Between(float from, float to) : least(from), most(to) {}
};

/// What a particle is drawn as. Its size is its full width.
enum class ParticleLook {
    // Facing the camera.
    Glow,   ///< A soft spot.
    Puff,   ///< A disc with a firm edge: smoke, bubbles.
    Star,   ///< A four-pointed twinkle.
    Spark,  ///< A streak along its velocity.
    // Flat on the ground.
    Ring,
    Patch,  ///< A soft spot.
    // Tumbling, with shaded faces.
    Cube,
    Shard,  ///< A long crystal.
    Ball,
    Paper,  ///< Confetti.
};

/// Where particles are born, and which way their speed takes them.
enum class EmitterShape {
    Sphere,  ///< Within `radius`; outwards.
    Dome,    ///< The upper half of that.
    Cone,    ///< On a level disc of `radius`; within `angle` of `direction`.
    Circle,  ///< On the rim of a level disc of `radius`; outwards.
    Box,     ///< Within `box`; within `angle` of `direction`.
};

struct ParticleBurst {
    float at = 0;
    int count = 0;
};

/// One kind of particle and how it is emitted. Lengths are in the emitter's own space, so scaling or turning
/// its object scales or turns the effect. Times are seconds.
struct ParticleDefinition {
    ParticleLook look = ParticleLook::Glow;
    bool additive = false;  ///< Adds light instead of covering. It hardly shows on a pale background.

    // Emission
    int burst = 0;                      ///< At the start of each cycle.
    std::vector<ParticleBurst> bursts;  ///< Later in each cycle.
    float rate = 0;                     ///< A second.
    float ratePerUnit = 0;              ///< For each unit that the emitter travels, spread along its path.
    float seconds = 1;                  ///< One cycle. A system without a rate or a loop ends with its last burst.
    float delay = 0;                    ///< Before the first cycle.
    bool loop = false;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;  ///< Degrees.
    Vec3 direction = Axis::Up;
    Vec3 box{};  ///< Its full size.

    // Each particle
    Between life = 0.5F;
    Between speed = 0.0F;
    Between size = 1.0F;
    Between spin = 0.0F;    ///< Degrees a second, either way. A particle that spins is born at a random angle.
    float gravity = 0;      ///< Units a second squared, down the world; negative rises.
    float drag = 0;         ///< The rate at which speed decays: at 2, about a seventh is left after a second.
    float stretch = 0.05F;  ///< A spark is longer by this many seconds of its travel.

    std::vector<Colour> colours;  ///< Each particle takes one of them; none means white.
    Curve sizeOverLife;           ///< A factor, over an age from 0 to 1. None means 1.
    Gradient colourOverLife;      ///< A factor, over an age from 0 to 1. None fades out over the second half.

    bool worldSpace = false;  ///< Particles stay behind when the emitter moves.
    bool playOnEnable = false;
    bool realTime = false;  ///< Runs on while the game is paused.
};

}  // namespace Engine
