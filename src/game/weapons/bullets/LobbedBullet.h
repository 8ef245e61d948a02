#pragma once

#include "game/weapons/BulletBehavior_Base.h"

namespace Corvane::Larkspur {

/// A bullet that follows a quadratic curve from the muzzle to its target's feet, and on past them into the
/// ground. The flight takes the straight distance divided by the speed, however high the arc, so a short
/// lob is the fast one: it lands at about 2 x (`middlePosOffsetY` + drop) x speed / distance units a second.
/// Keep that times the physics step below the road's thickness, and for an arrow below a monster's height.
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
