#pragma once

#include <vector>

#include "corvane/particles/Particle.h"

namespace Content {

/// The effects that the battle's code plays by name, for the scene's `ParticlesController`.
/// A bullet's own impact is not among them: its weapon registers that.
std::vector<Corvane::Particle> BattleParticles();

}  // namespace Content
