#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// Degrees per second. Anything faster reads as flicker.
constexpr float FastestSpin = 400;
/// The share of its velocity and spin that a body on the ground loses, per second.
constexpr float GroundFriction = 6;
/// A face whose normal points up less than this is a wall.
constexpr float LeastFloorNormal = 0.7F;

float Damping(float rate, float seconds) { return std::max(0.0F, 1 - rate * seconds); }

std::optional<RaycastHit> CastAtGround(const Ray& ray, float distance) {
    return Physics::Raycast(ray, distance, Physics::GroundLayers(), Triggers::Ignore);
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic) m_velocity = m_spin = {};
    m_kinematic = kinematic;
    m_sleeping = false;
    UpdateListing();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (m_kinematic) return;
    m_velocity = velocity;
    m_sleeping = false;
}

void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(m_velocity + impulse / mass); }

void RigidBody::AddTorque(Vec3 torque) {
    if (m_kinematic) return;
    m_spin = MoveTowards({}, m_spin + torque * Degrees(1 / mass), FastestSpin);
    m_sleeping = false;
}

void RigidBody::Sleep() {
    m_velocity = m_spin = {};
    m_sleeping = true;
}

void RigidBody::ComeToRest() {
    useGravity = false;
    SetKinematic(true);
}

void RigidBody::OnEnable() { UpdateListing(); }

void RigidBody::OnDisable() {
    m_velocity = m_spin = {};
    UpdateListing();
}

// Only bodies that can move are listed, so the kinematic many cost nothing.
void RigidBody::UpdateListing() {
    const bool canMove = !m_kinematic && IsActiveAndEnabled();
    if (std::exchange(m_listed, canMove) == canMove) return;
    if (canMove) {
        PhysicsWorld::Current().AddBody(*this);
    } else {
        PhysicsWorld::Current().RemoveBody(*this);
    }
}

void RigidBody::Simulate(float seconds) {
    if (m_sleeping) return;
    if (useGravity) m_velocity += Physics::Gravity * seconds;
    m_velocity *= Damping(drag, seconds);
    m_spin *= Damping(angularDrag, seconds);

    SceneObject& object = Object();
    if (m_spin != Vec3{}) {
        object.SetRotation(glm::normalize(AngleAxis(Length(m_spin) * seconds, m_spin) * object.Rotation()));
    }

    Vec3 move = m_velocity * seconds;
    const Ref<Collider> collider = object.Get<Collider>();
    if (collider && collider->IsEnabled() && !collider->isTrigger) {
        const Bounds body = collider->WorldBounds();
        StopAtWall(body, move);
        if (StopAtFloor(body, move)) {
            m_velocity *= Damping(GroundFriction, seconds);
            m_spin *= Damping(GroundFriction, seconds);
        }
    }
    object.SetPosition(object.Position() + move);
}

void RigidBody::StopAtWall(const Bounds& body, Vec3& move) {
    const Vec3 level{move.x, 0, move.z};
    if (SamePoint(level, {})) return;
    const float girth = std::min(body.Size().x, body.Size().z) / 2;
    const auto wall = CastAtGround({body.Centre(), Normalised(level)}, girth + Length(level));
    if (!wall || wall->normal.y >= LeastFloorNormal) return;

    const Vec3 away = Normalised(Vec3{wall->normal.x, 0, wall->normal.z});
    move -= away * Dot(move, away);
    m_velocity -= away * Dot(m_velocity, away);
}

// The ray starts at the body's top, so that one that has tumbled or been pushed into the floor comes up again.
bool RigidBody::StopAtFloor(const Bounds& body, Vec3& move) {
    const Vec3 top{body.Centre().x + move.x, body.max.y, body.Centre().z + move.z};
    const auto floor = CastAtGround({top, Axis::Down}, body.Size().y - move.y);
    if (!floor) return false;

    move.y = floor->point.y - body.min.y;
    m_velocity.y = std::max(0.0F, m_velocity.y);
    return true;
}

}  // namespace Engine
