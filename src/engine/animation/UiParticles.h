#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows the particle systems on its object and below it as a part of the UI, in its place in the drawing order.
/// Their lengths are then UI units. The pointer goes through it.
class UiParticles final : public Graphic {
public:
    UiParticles() { raycastTarget = false; }

private:
    void Paint(Painter& painter) const override;

    mutable QuadList m_quads;  ///< Kept so that painting does not allocate them.
};

}  // namespace Engine
