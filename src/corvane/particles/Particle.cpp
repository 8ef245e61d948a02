#include "corvane/particles/Particle.h"

#include "corvane/particles/ParticlesController.h"
#include "corvane/pools/Pool.h"

namespace Corvane {

void Particle::Initialise() {
    if (!particlePool) particlePool = std::make_shared<Pool>(PoolSettings(particlePrefab, 0, true));
}

ParticleCase Particle::Play(float delay) const { return ParticlesController::PlayParticle(*this, delay); }

}  // namespace Corvane
