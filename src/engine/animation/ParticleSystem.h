#pragma once

#include "engine/animation/ParticleDefinition.h"
#include "engine/core/Component.h"

namespace Engine {

enum class ParticleStop {
    StopEmitting,  ///< The particles that there are live out their lives.
    StopAndClear,
};

/// Emits, moves and draws particles: `object.Add<ParticleSystem>(ParticleDefinition{.burst = 8, .speed = {4, 9}})`.
/// An effect is a tree of them; each operation also covers the other systems on this object and below it, so the
/// root may have an empty definition. Nothing is emitted before the frame's animation phase, which leaves the
/// caller time to place the effect after `Play`. Switching it off stops and clears it.
class ParticleSystem : public Component {
public:
    ParticleDefinition definition;

    explicit ParticleSystem(ParticleDefinition particles = {}) : definition(std::move(particles)) {}

    /// Starts the emission from its beginning; particles that are alive stay.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    bool IsEmitting() const;
    /// Whether it is emitting or still has particles.
    bool IsAlive() const;
    int ParticleCount() const;
};

}  // namespace Engine
