#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corvane/particles/Particle.h"
#include "corvane/particles/ParticleCase.h"

namespace Corvane {

/// Plays effects by name, each from its own pool, and puts them back when they have died down. A name
/// stays registered for the rest of the run.
class ParticlesController : public Engine::Component {
public:
    std::vector<Particle> particles;

    /// Registers `particles` and starts watching for finished effects.
    void Initialise();

    /// Gives the hash of the name; or -1, keeping the first, if that is taken.
    static int RegisterParticle(Particle particle);
    static int RegisterParticle(std::string name, Engine::Template prefab);
    static int GetHash(std::string_view name) { return Engine::NameHash(name); }

    // The effect starts after `delay` seconds of scaled time, but can be placed at once. One that is not
    // registered is an error, and gives none.
    static ParticleCase PlayParticle(std::string_view name, float delay = 0);
    static ParticleCase PlayParticle(int hash, float delay = 0);
    static ParticleCase PlayParticle(const Particle& particle, float delay = 0);
    /// For a particle that is initialised, registered or not.
    static ParticleCase ActivateParticle(const Particle& particle, float delay = 0);

    /// Puts back every effect, playing or waiting.
    static void Clear();

private:
    void OnDisable() override { Clear(); }

    static Engine::Routine CheckForFinishedParticles();
};

}  // namespace Corvane
