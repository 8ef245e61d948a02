#pragma once

#include <vector>

#include "corvane/utils/Duo.h"
#include "engine/core/Curve.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

namespace Corvane::UI::Particle {

struct DuoFloat {
    float firstValue = 0;
    float secondValue = 0;

    float Random() const { return Engine::Random::Cosmetic().Range(firstValue, secondValue); }
};

/// How particles in a canvas are sent out and how they live. Lengths are UI units, times seconds.
struct UIParticleSettings : Engine::Handled {
    enum class Shape { Point, Circle, Rect };

    struct BurstSettings {
        int count = 0;
        int loopsCount = 0;
        float interval = 0;
        float delay = 0;
    };

    // For an emitter.
    Engine::Template uiParticlePrefab;
    bool playOnAwake = false;
    float startDelay = 0;
    Shape shape = Shape::Point;
    float circleRadius = 0;
    Engine::Vec2 rectSize{};
    int emissionPerSecond = 0;
    std::vector<BurstSettings> bursts;

    // A particle's start.
    Engine::Sprite sprite;
    DuoFloat lifetime;
    DuoFloat startSize;
    DuoColor startDuoColor;
    DuoFloat angle;  ///< Degrees anticlockwise from the emitter's direction.
    DuoFloat speed;
    bool speed3d = false;  ///< `speed3dValues` is the velocity, in place of `angle` and `speed`.
    DuoVector3 speed3dValues;
    float spherizeDirection = 0;  ///< From 0 to 1: how far it is bent straight away from the emitter's centre.

    // Its life. The curve and the gradient run from 0 to 1 over it.
    float gravityModifier = 0;
    Engine::Curve scaleCurve{{0, 1}};
    bool rotationOverLifetime = false;
    DuoFloat angularSpeed;  ///< Degrees per second.
    bool colorOverLifetime = false;
    Engine::Gradient colorOverLifetimeGradient;
};

}  // namespace Corvane::UI::Particle
