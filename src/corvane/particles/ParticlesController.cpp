/*
 * Keeps a registry of particles by name hash and two lists of running effects: those playing and
 * those waiting for their delay. A play call looks the particle up and ActivateParticle puts the
 * new handle in one of the lists; EndDelay moves a waiting one over to the playing ones. A routine
 * then looks through the playing list every few frames and returns what has died down. The
 * registry and the lists are shared by all callers through PerRun.
 */
#include "corvane/particles/ParticlesController.h"

#include <ranges>

#include "corvane/tween/Tween.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"

using namespace Engine;

namespace Corvane {
namespace {

constexpr int FramesBetweenChecks = 5;

struct DelayedParticle {
    ParticleCase effect;
    TweenHandle delay;
};

struct Statics {
    OrderedMap<int, Particle> registerParticles;
    std::vector<ParticleCase> activeParticles;
    std::vector<DelayedParticle> delayedParticles;
};

void EndDelay(const ParticleCase& effect) {
    Statics& statics = PerRun<Statics>();
    // Handles are equal when they share a record, so this finds the entry even if the effect has
    // ended meanwhile.
    std::erase_if(statics.delayedParticles, [&](const DelayedParticle& delayed) { return delayed.effect == effect; });
    if (!effect) return;
    effect.ParticleSystem()->Play();
    statics.activeParticles.push_back(effect);
}

// An effect whose time is up is only told to stop here. It goes back to the pool at the first
// check that finds it no longer alive, so what it has already emitted can fade out.
void ReturnIfFinished(const ParticleCase& effect) {
    if (!effect) return;
    if (effect.IsForceDisabledRequired()) effect.ParticleSystem()->Stop();
    if (!effect.ParticleSystem()->IsAlive()) effect.OnDisable();
}

void ReturnFinishedParticles() {
    auto& active = PerRun<Statics>().activeParticles;
    // By index and on a copy of the handle, as an effect's behaviour may play or clear effects.
    for (std::size_t i = active.size(); i-- > 0;) {
        // The list may have shrunk since the last step: if a behaviour clears three effects while
        // index 2 is handled, index 1 no longer exists.
        if (i < active.size()) ReturnIfFinished(ParticleCase(active[i]));
    }
    // Removed after the loop, so that indices hold during it. This also drops effects that were
    // ended elsewhere.
    std::erase_if(active, [](const ParticleCase& effect) { return !effect; });
}

}  // namespace

void ParticlesController::Initialise() {
    for (const Particle& particle : particles) RegisterParticle(particle);
    StartRoutine(CheckForFinishedParticles());
}

Routine ParticlesController::CheckForFinishedParticles() {
    for (;;) {
        for (int frame = 0; frame < FramesBetweenChecks; ++frame) co_await NextFrame();
        Guarded(ReturnFinishedParticles);
    }
}

int ParticlesController::RegisterParticle(Particle particle) {
    auto& registered = PerRun<Statics>().registerParticles;
    const int hash = GetHash(particle.ParticleName());
    // Goes by the hash alone, so a different name with an equal hash is refused too.
    if (registered.Contains(hash)) return -1;
    particle.Initialise();
    registered.TryAdd(hash, std::move(particle));
    return hash;
}

int ParticlesController::RegisterParticle(std::string name, Template prefab) {
    return RegisterParticle(Particle(std::move(name), std::move(prefab)));
}

ParticleCase ParticlesController::PlayParticle(std::string_view name, float delay) {
    if (const Particle* particle = PerRun<Statics>().registerParticles.Find(GetHash(name))) {
        return ActivateParticle(*particle, delay);
    }
    Log::Error("[Particles System]: Particle with type {0} is missing!", name);
    return {};
}

ParticleCase ParticlesController::PlayParticle(int hash, float delay) {
    if (const Particle* particle = PerRun<Statics>().registerParticles.Find(hash)) {
        return ActivateParticle(*particle, delay);
    }
    Log::Error("[Particles System]: Particle with hash {0} is missing!", hash);
    return {};
}

// Only the name counts: what plays is the particle registered under it, which need not be the one
// passed in.
ParticleCase ParticlesController::PlayParticle(const Particle& particle, float delay) {
    return PlayParticle(GetHash(particle.ParticleName()), delay);
}

ParticleCase ParticlesController::ActivateParticle(const Particle& particle, float delay) {
    ParticleCase effect(particle, delay > 0);
    if (!effect) return effect;
    Statics& statics = PerRun<Statics>();
    if (delay > 0) {
        // The tween is kept beside the handle so that Clear can cancel the call before it starts
        // an effect that has gone back.
        statics.delayedParticles.push_back({effect, Tween::DelayedCall(delay, [effect] { EndDelay(effect); })});
    } else {
        statics.activeParticles.push_back(effect);
    }
    return effect;
}

void ParticlesController::Clear() {
    Statics& statics = PerRun<Statics>();
    // The list is taken out first, as OnDisable runs behaviours that may play new effects and so
    // add to it.
    for (const DelayedParticle& delayed : std::exchange(statics.delayedParticles, {})) {
        TweenExtensions::KillActive(delayed.delay);
        delayed.effect.OnDisable();
    }
    // Taken only now, so it includes effects that behaviours started at once during the loop
    // above.
    const std::vector<ParticleCase> active = std::exchange(statics.activeParticles, {});
    for (const ParticleCase& effect : std::views::reverse(active)) effect.OnDisable();
}

}  // namespace Corvane
