#include "corvane/particles/ParticleBehaviour.h"

#include "engine/animation/TrailRenderer.h"

namespace Corvane {

void TrailParticleBehaviour::ClearTrails() {
    for (const auto& trail : trails) {
        if (trail) trail->Clear();
    }
}

}  // namespace Corvane
