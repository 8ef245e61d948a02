#pragma once

#include "game/weapons/BulletBehavior_Base.h"

namespace Corvane::Larkspur {

/// A bullet that follows a quadratic curve from the muzzle to its target's feet, and on past them into the
/// ground. The flight takes the straight distance divided by the speed, however high the arc: a speed of 20
/// to 35 lets the eye follow it. It never steps over its end, where a trigger of radius 0.5 touches the road.
class LobbedBullet : public BulletBehavior_Base {
public:
    void Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner, Engine::Ref<RoleEntity> target,
                    float autoDisableTime) override;

protected:
    explicit LobbedBullet(int controlHeight) : middlePosOffsetY(controlHeight) {}

    /// Where the curve's control point lies, seen from the muzzle; its height is ignored.
    virtual Engine::Vec3 ControlOffset(Engine::Vec3 toTarget) const;

    /// One step along the curve as it was at the launch, without turning.
    void FlyToPoint();
    /// One step, nose first, along a curve whose end follows the target while that lives.
    void FlyAfterTarget();
    bool IsDue() const { return t >= totalTime; }

private:
    Engine::Vec3 NextPoint();

    Engine::Vec3 startPos{};
    Engine::Vec3 middlePos{};
    Engine::Vec3 endPos{};
    int middlePosOffsetY;  ///< The control point's height above the higher end.
    float t = 0;           ///< Seconds flown.
    float totalTime = 1;   ///< Seconds to reach `endPos`.
};

}  // namespace Corvane::Larkspur
