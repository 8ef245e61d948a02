/*
 * Samples the object's position in each late update, drops samples that have outlived the
 * definition's time, and draws the rest as a strip of quads turned towards the viewer. Width and
 * colour follow a point's age relative to the oldest one left.
 */
#include "engine/animation/TrailRenderer.h"

#include <algorithm>

#include "engine/animation/ParticlePainter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// However fast the frames come, a trail has about this many segments at most.
constexpr float MostSegments = 12;

}  // namespace

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    std::erase_if(m_points, [&](const Point& point) { return now - point.time > definition.seconds; });
    const Vec3 position = Object().Position();
    // An object at rest adds no points, so its trail shortens as the old ones expire.
    if (!m_points.empty() && SamePoint(m_points.back().position, position)) return;

    // The head slides along with the object until it is a segment away from the point before it.
    const std::size_t count = m_points.size();
    // With 0.25 s the limit is about 0.021 s. At 60 frames a second, points 0.017 s apart are too
    // close, so the head is replaced; a frame later the gap is 0.033 s and the head stays.
    if (count >= 2 && m_points[count - 1].time - m_points[count - 2].time < definition.seconds / MostSegments) {
        m_points.pop_back();
    }
    m_points.push_back({position, now});
}

void TrailRenderer::DrawInWorld(WorldPass& pass) {
    if (m_points.size() < 2) return;
    const QuadStyle style = EffectStyle(definition.additive);
    const double oldest = m_points.front().time;
    // The floor prevents a division by zero when no time has passed since the oldest point.
    const double span = std::max(Time::Now() - oldest, 1e-6);

    Quad quad;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Vec3 at = m_points[i].position;
        const Vec3 along =
            m_points[std::min(i + 1, m_points.size() - 1)].position - m_points[i > 0 ? i - 1 : 0].position;
        const auto youth = static_cast<float>((m_points[i].time - oldest) / span);
        const Vec3 side = Normalised(Cross(along, at - pass.view.position)) * (definition.width * youth / 2);
        const Colour32 colour = Colour32::From(Lerp(definition.tail, definition.head, youth));
        // The last edge of the previous quad, its corners swapped, becomes the first edge of this
        // one, so segments join without gaps and the corners run round the outline. The first
        // point has no previous edge and only prepares one.
        quad = {{quad[3], quad[2], {at + side, {}, colour}, {at - side, {}, colour}}};
        if (i > 0) pass.quads.Add(style, quad);
    }
}

}  // namespace Engine
