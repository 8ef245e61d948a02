#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/navigation/Navigation.h"

namespace Engine {

/// Walks its object over the baked mesh, with the object's origin on the ground.
///
/// It keeps the lane that it sets out in: one that starts in the middle of the road stays in the middle, and
/// a crowd that starts spread over the width stays so. Agents pass through each other, so nothing jams.
///
/// Enabling it puts it on the mesh, if that is near or up to a level below; moving the object moves the agent.
/// Disabling it clears its destination and its stop, and while it is disabled the calls below do nothing.
class NavAgent final : public Component {
public:
    // These may change at any time, also while the agent is disabled.
    float speed = 3.5F;  ///< Units per second, along the ground.
    AreaMask areaMask = Navigation::AllAreas;
    float radius = 1;     ///< How far new paths keep from the road's edges.
    float turnRate = 10;  ///< How briskly it turns to face its way, per second; 0 leaves the rotation alone.

    /// It heads for the nearest point to this that it can reach.
    void SetDestination(Vec3 destination);
    std::optional<Vec3> Destination() const { return m_destination; }

    /// Halts it and keeps its path.
    void Stop();
    void Resume() { m_stopped = false; }
    bool IsStopped() const { return m_stopped; }

    /// The length of the way still to walk, true at once after any change. It is 0 without a destination,
    /// and infinite while the agent or its destination is far from the mesh.
    float RemainingDistance();
    bool IsOnMesh();

private:
    struct Waypoint {
        Vec3 position{};
        float distanceToEnd = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnNavigate() override;

    void CatchUp();
    void Plan();
    void Follow(const std::vector<Vec3>& points);
    void Walk(float distance);
    void Face(Vec3 direction, float seconds);

    std::optional<Vec3> m_destination;
    bool m_stopped = false;

    // What the path was made for: when one of them no longer holds, it is made again.
    Vec3 m_position{};
    AreaMask m_plannedAreas = 0;
    std::uint32_t m_meshVersion = 0;
    bool m_planned = false;

    bool m_onMesh = false;
    std::vector<Waypoint> m_path;  ///< The end first, so that the next waypoint is the last.
};

}  // namespace Engine
