#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class TrailRenderer;
}

namespace Corvane {

/// On an effect's root: hears when the effect leaves its pool and when it goes back.
class ParticleBehaviour : public Engine::Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

/// Keeps a reused effect from drawing a streak from where it last played.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    std::vector<Engine::Ref<Engine::TrailRenderer>> trails;

    void OnParticleActivated() override { ClearTrails(); }
    void OnParticleDisabled() override { ClearTrails(); }

private:
    void ClearTrails();
};

}  // namespace Corvane
