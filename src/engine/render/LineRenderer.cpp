/*
 * Draws one straight piece between each two neighbouring points, so a list of fewer than two
 * points draws nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"

namespace Engine {

void LineRenderer::DrawInWorld(WorldPass& pass) {
    const Pose pose = inWorldSpace ? Pose{} : Object().WorldPose();
    for (std::size_t i = 1; i < points.size(); ++i) {
        pass.AddLine(pose.ToWorld(points[i - 1]), pose.ToWorld(points[i]), width, colour, {.blend = blend});
    }
}

}  // namespace Engine
