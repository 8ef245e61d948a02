#pragma once

#include <vector>

#include "engine/core/Colour.h"
#include "engine/render/Drawable.h"

namespace Engine {

struct TrailDefinition {
    float seconds = 0.25F;  ///< How long a point of the trail lasts.
    float width = 0.5F;     ///< At the head, in the world's units; it tapers to nothing.
    Colour head;
    Colour tail = Colours::White.WithAlpha(0);
    bool additive = false;
};

/// A ribbon along the path that its object has just taken. Switching it off clears it.
class TrailRenderer : public Drawable {
public:
    TrailDefinition definition;

    explicit TrailRenderer(const TrailDefinition& trail = {}) : definition(trail) {}

    /// Forgets the path. It begins again wherever the object is at the end of the frame's updates.
    void Clear() { m_points.clear(); }

    void DrawInWorld(WorldPass& pass) override;

private:
    struct Point {
        Vec3 position{};
        double time = 0;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<Point> m_points;  ///< Oldest first.
};

}  // namespace Engine
