#pragma once

#include <memory>
#include <string>

#include "corvane/particles/ParticleCase.h"
#include "engine/core/Template.h"

namespace Corvane {

class Pool;

/// A named effect. Its template has a `ParticleSystem` at the root.
class Particle {
public:
    /// With `specialBehaviour`, the `ParticleBehaviour` at the template's root is told when it starts and ends.
    Particle(std::string name, Engine::Template prefab, bool specialBehaviour = false)
        : particleName(std::move(name)), particlePrefab(std::move(prefab)), specialBehaviour(specialBehaviour) {}

    const std::string& ParticleName() const { return particleName; }
    const Engine::Template& ParticlePrefab() const { return particlePrefab; }
    bool SpecialBehaviour() const { return specialBehaviour; }
    /// Null until it is initialised.
    Pool* ParticlePool() const { return particlePool.get(); }

    /// Makes its pool, the first time. Copies made from then on share it.
    void Initialise();
    /// Plays the effect that is registered under this one's name.
    ParticleCase Play(float delay = 0) const;

private:
    std::string particleName;
    Engine::Template particlePrefab;
    bool specialBehaviour;
    std::shared_ptr<Pool> particlePool;
};

}  // namespace Corvane
