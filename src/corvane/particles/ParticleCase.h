#pragma once

#include <memory>

#include "engine/core/SceneObject.h"

namespace Engine {
class ParticleSystem;
enum class ParticleStop;
}  // namespace Engine

namespace Corvane {

class Particle;

/// A handle to one playing effect; copies refer to the same one. It tests false if there is none or once
/// the effect is back in its pool, and every operation then does nothing, so it is always safe to chain:
///
///     ParticlesController::PlayParticle("Spark").SetPosition(where).SetDuration(1);
class ParticleCase {
public:
    ParticleCase() = default;
    /// Takes an object from the particle's pool, and plays it unless it `isDelayed`.
    ParticleCase(const Particle& particle, bool isDelayed);

    explicit operator bool() const { return bool(ParticleSystem()); }
    bool operator==(const ParticleCase&) const = default;

    Engine::Ref<Engine::ParticleSystem> ParticleSystem() const;
    Engine::ObjectRef Object() const;

    /// In the world.
    const ParticleCase& SetPosition(Engine::Vec3 position) const;
    const ParticleCase& SetScale(Engine::Vec3 scale) const;
    const ParticleCase& SetRotation(Engine::Quat rotation) const;
    /// Makes the effect ride on another object.
    const ParticleCase& SetTarget(Engine::SceneObject& followTarget, Engine::Vec3 localPosition) const;
    /// Stops the emission after that much scaled time, counted from now.
    const ParticleCase& SetDuration(float seconds) const;

    /// Lets go of its target and stops now.
    void ForceDisable(Engine::ParticleStop stopBehaviour) const;
    bool IsForceDisabledRequired() const;
    /// Gives the object back to its pool. For the controller.
    void OnDisable() const;

private:
    struct Playback;

    std::shared_ptr<Playback> m_playback;
};

}  // namespace Corvane
