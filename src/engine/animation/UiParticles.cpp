/*
 * Gathers the quads of the particle systems into one list, then passes them to the UI painter in
 * batch order, each with its batch's texture and blend.
 */
#include "engine/animation/UiParticles.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Painter.h"

namespace Engine {

void UiParticles::Paint(Painter& painter) const {
    // The list outlives a painting, so the last one's quads must go first.
    m_quads.Clear();
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->Paint({}, m_quads);
    for (const QuadList::Batch& batch : m_quads.Batches()) {
        for (const Quad& quad : m_quads.Quads().subspan(batch.first, batch.count)) {
            painter.FillPlaced(quad, batch.style.texture, batch.style.blend, colour);
        }
    }
}

}  // namespace Engine
