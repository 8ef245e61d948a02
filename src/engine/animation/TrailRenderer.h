#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Engine {

struct TrailDefinition {
    float seconds = 0.25F;  ///< How long a point of the trail lasts.
    float width = 0.5F;     ///< At the head, in the world's units; it tapers to nothing.
    Colour head;
    Colour tail = Colours::White.WithAlpha(0);
    bool additive = false;
};

/// A ribbon along the path that its object has just taken. Switching it off clears it.
class TrailRenderer : public Component {
public:
    TrailDefinition definition;

    explicit TrailRenderer(const TrailDefinition& trail = {}) : definition(trail) {}

    /// Forgets the path. It begins again wherever the object is in the next animation phase.
    void Clear();
};

}  // namespace Engine
