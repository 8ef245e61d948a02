/*
 * Ties an object taken from a pool to a shared record, and turns calls on a handle into calls on
 * that object. The constructor draws the object and fills the record; the setters change the
 * object, while ForceDisable and SetDuration leave marks that IsForceDisabledRequired reads. The
 * handle is true just as long as the record holds a particle system. OnDisable takes that
 * reference out, so all copies turn false together.
 */
#include "corvane/particles/ParticleCase.h"

#include "corvane/particles/Particle.h"
#include "corvane/particles/ParticleBehaviour.h"
#include "corvane/pools/Pool.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "orra/common/LayerRootManager.h"

using namespace Engine;

namespace Corvane {

struct ParticleCase::Playback {
    Ref<Engine::ParticleSystem> particleSystem;  ///< Dropped at the end: the object goes on to other cases.
    Ref<ParticleBehaviour> particleBehaviour;
    // A point in time, not a length. Empty means that no duration was set.
    std::optional<double> disableTime;
    bool forceDisable = false;
};

ParticleCase::ParticleCase(const Particle& particle, bool isDelayed) {
    const ObjectRef object = particle.ParticlePool() ? particle.ParticlePool()->GetPooledObject() : ObjectRef();
    if (!object) return;
    const auto system = object->Get<Engine::ParticleSystem>();
    if (!system) {
        Log::Error("[Particles System]: Particle {} has no particle system at its root!", particle.ParticleName());
        // The pool counts an inactive object as free, so this gives it back at once.
        object->SetActive(false);
        return;
    }

    object->SetParent(LayerRootManager::Instance().ObjectPoolParentTrans);
    m_playback = std::make_shared<Playback>(Playback{.particleSystem = system});
    if (isDelayed) {
        // The object itself stays active while it waits, so the pool does not hand it to another
        // user.
        system->Stop();
    } else {
        system->Play();
    }
    if (particle.SpecialBehaviour()) m_playback->particleBehaviour = object->Get<ParticleBehaviour>();
    if (m_playback->particleBehaviour) m_playback->particleBehaviour->OnParticleActivated();
}

Ref<Engine::ParticleSystem> ParticleCase::ParticleSystem() const {
    return m_playback ? m_playback->particleSystem : nullptr;
}

ObjectRef ParticleCase::Object() const { return *this ? &ParticleSystem()->Object() : nullptr; }

const ParticleCase& ParticleCase::SetPosition(Vec3 position) const {
    if (*this) Object()->SetPosition(position);
    return *this;
}

const ParticleCase& ParticleCase::SetScale(Vec3 scale) const {
    if (*this) Object()->SetLocalScale(scale);
    return *this;
}

const ParticleCase& ParticleCase::SetRotation(Quat rotation) const {
    if (*this) Object()->SetLocalRotation(rotation);
    return *this;
}

const ParticleCase& ParticleCase::SetTarget(SceneObject& followTarget, Vec3 localPosition) const {
    if (*this) {
        Object()->SetParent(followTarget);
        Object()->SetLocalPosition(localPosition);
    }
    return *this;
}

const ParticleCase& ParticleCase::SetDuration(float seconds) const {
    // Set to 1 second at time 10, this gives 11, and IsForceDisabledRequired turns true once the
    // time is past 11. A later call replaces the value.
    if (*this) m_playback->disableTime = Time::Now() + seconds;
    return *this;
}

// The handle stays true after this: the object goes back only when the controller finds the system
// no longer alive and calls OnDisable.
void ParticleCase::ForceDisable(ParticleStop stopBehaviour) const {
    if (!*this) return;
    m_playback->forceDisable = true;
    Object()->SetParent(nullptr);
    ParticleSystem()->Stop(stopBehaviour);
}

bool ParticleCase::IsForceDisabledRequired() const {
    if (!*this) return false;
    return m_playback->forceDisable || (m_playback->disableTime && Time::Now() > *m_playback->disableTime);
}

void ParticleCase::OnDisable() const {
    if (!*this) return;
    // Emptied before the rest, so that a behaviour calling back through another copy finds it
    // false, and one playback can't be ended twice.
    const auto system = std::exchange(m_playback->particleSystem, nullptr);
    system->Stop();
    system->Object().SetActive(false);
    system->Object().SetParent(nullptr);
    if (m_playback->particleBehaviour) m_playback->particleBehaviour->OnParticleDisabled();
}

}  // namespace Corvane
