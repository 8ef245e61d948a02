#pragma once

#include "engine/animation/ParticleDefinition.h"

namespace Engine {

class QuadList;
struct QuadStyle;

/// How particles are looked at. The default is straight at the screen.
struct ParticleEye {
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
    bool hasGround = false;  ///< Without one, the looks that lie flat face the eye.
};

/// One particle at one moment, in the world.
struct ParticlePose {
    Vec3 position{};
    Vec3 streak{};  ///< What a spark is longer by.
    Vec3 spinAxis = Axis::Up;
    float angle = 0;
    float size = 1;
    Colour colour;
};

/// What fills an effect's quads. In this order they are drawn, the soft under the firm.
enum class EffectFill {
    SoftSpot,
    FirmDisc,  ///< A round thing on one quad costs less to draw than a polygon.
    Plain,
};

/// Effects take a few styles, each with an order of its own, so that a screenful of them makes a few batches.
QuadStyle EffectStyle(bool additive, EffectFill fill = EffectFill::Plain);

/// Every look is a few quads. The solids are shaded here and show only their front faces, so they need no depth.
void PaintParticle(const ParticleDefinition& definition, const ParticlePose& particle, const ParticleEye& eye,
                   QuadList& quads);

}  // namespace Engine
