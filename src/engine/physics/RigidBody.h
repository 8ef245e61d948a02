#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Lets an object fall, fly and tumble. It starts kinematic, which leaves the object to whoever else moves it.
/// Solid colliders on `Physics::GroundLayers` stop it, unless its own collider is a trigger, off or absent.
class RigidBody final : public Component {
public:
    bool useGravity = false;
    float mass = 1;
    float drag = 0;             ///< The share of its velocity that it loses, per second.
    float angularDrag = 0.05F;  ///< The same for its spin.

    bool IsKinematic() const { return m_kinematic; }
    /// A body that becomes kinematic loses its velocity and spin.
    void SetKinematic(bool kinematic);

    // Each of the setters and pushes wakes a sleeping body, and does nothing to a kinematic one.

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity);
    /// The axis of the spin, with a length in degrees per second.
    Vec3 AngularVelocity() const { return m_spin; }
    /// Changes the velocity at once by `impulse / mass`.
    void AddImpulse(Vec3 impulse);
    /// A single twist: changes the spin at once by `torque / mass` radians per second.
    void AddTorque(Vec3 torque);

    /// Stops it where it is, gravity or not, until it is woken.
    void Sleep();
    bool IsSleeping() const { return m_sleeping; }
    /// Makes it as a new one is: kinematic, still and without gravity.
    void ComeToRest();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Simulate(float seconds);
    void StopAtWall(const Bounds& body, Vec3& move);
    bool StopAtFloor(const Bounds& body, Vec3& move);
    void UpdateListing();

    Vec3 m_velocity{};
    Vec3 m_spin{};
    bool m_kinematic = true;
    bool m_sleeping = false;
    bool m_listed = false;
};

}  // namespace Engine
