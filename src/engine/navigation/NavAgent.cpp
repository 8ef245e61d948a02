#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

/// How far to the side an idle agent looks for ground: less than from the middle of a cell to the next one.
constexpr float IdleReach = 3;
/// One with a destination looks much further, so that being knocked off the road never strands it.
constexpr float TravelReach = 50;
/// A smaller change of position is rounding, not somebody moving the object.
constexpr float SmallestMove = 1e-3F;

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled() || m_destination == destination) return;
    m_destination = destination;
    m_planned = false;
}

void NavAgent::Stop() {
    if (IsActiveAndEnabled()) m_stopped = true;
}

float NavAgent::RemainingDistance() {
    if (!IsActiveAndEnabled() || !m_destination) return 0;
    CatchUp();
    if (m_path.empty()) return std::numeric_limits<float>::infinity();
    return Distance(m_position, m_path.back().position) + m_path.back().distanceToEnd;
}

bool NavAgent::IsOnMesh() {
    if (!IsActiveAndEnabled()) return false;
    CatchUp();
    return m_onMesh;
}

void NavAgent::OnEnable() { Plan(); }

void NavAgent::OnDisable() {
    m_destination.reset();
    m_stopped = false;
    m_path.clear();
}

void NavAgent::OnNavigate() {
    CatchUp();
    const float seconds = Time::Delta();
    if (m_stopped || m_path.empty() || speed * seconds <= 0) return;

    const Vec3 start = m_position;
    Walk(speed * seconds);
    if (m_position == start) return;
    Face(m_position - start, seconds);
    Object().SetPosition(m_position);
}

// Planning waits until its result is needed, so any number of changes in one frame cost one plan.
void NavAgent::CatchUp() {
    const bool wasMoved = SqrDistance(Object().Position(), m_position) > SmallestMove * SmallestMove;
    if (!m_planned || wasMoved || areaMask != m_plannedAreas || PerRun<CurrentNavMesh>().version != m_meshVersion) {
        Plan();
    }
}

void NavAgent::Plan() {
    const auto& [mesh, surface, version] = PerRun<CurrentNavMesh>();
    m_planned = true;
    m_plannedAreas = areaMask;
    m_meshVersion = version;
    m_position = Object().Position();
    m_path.clear();

    const auto start =
        mesh ? mesh->Landing(m_position, m_destination ? TravelReach : IdleReach, areaMask) : std::nullopt;
    m_onMesh = start.has_value();
    if (!start) return;
    m_position = start->position;
    Object().SetPosition(m_position);

    if (!m_destination) return;
    if (const auto end = mesh->Landing(*m_destination, TravelReach, areaMask)) {
        Follow(mesh->Path(*start, *end, areaMask, radius));
    }
}

void NavAgent::Follow(const std::vector<Vec3>& points) {
    Waypoint waypoint{points.back()};
    for (const Vec3& point : std::views::reverse(points)) {
        waypoint = {point, waypoint.distanceToEnd + Distance(point, waypoint.position)};
        m_path.push_back(waypoint);
    }
}

// The last waypoint stays, so that an agent that has arrived still has a path, of length 0.
void NavAgent::Walk(float distance) {
    while (m_path.size() > 1) {
        const float gap = Distance(m_position, m_path.back().position);
        if (gap > distance) break;
        distance -= gap;
        m_position = m_path.back().position;
        m_path.pop_back();
    }
    m_position = MoveTowards(m_position, m_path.back().position, distance);
}

// It stays upright on slopes, and rights itself after a tumble.
void NavAgent::Face(Vec3 direction, float seconds) {
    const Vec3 heading = Normalised(Vec3{direction.x, 0, direction.z});
    if (turnRate <= 0 || heading == Vec3{}) return;
    const Quat rotation = Object().Rotation();
    if (SqrDistance(rotation * Axis::Forward, heading) + SqrDistance(rotation * Axis::Up, Axis::Up) < 1e-5F) return;
    Object().SetRotation(Slerp(rotation, LookRotation(heading), 1 - std::exp(-turnRate * seconds)));
}

}  // namespace Engine
