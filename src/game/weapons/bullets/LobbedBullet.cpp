#include "game/weapons/bullets/LobbedBullet.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/units/RoleEntity.h"
#include "orra/common/BezierMath.h"

using namespace Engine;

namespace Corvane::Larkspur {

void LobbedBullet::Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner, Ref<RoleEntity> target,
                              float autoDisableTime) {
    BulletBehavior_Base::Initialise(shotDamage, shotSpeed, owner, target, autoDisableTime);
    startPos = Object().Position();
    endPos = target->Position();
    middlePos = startPos + ControlOffset(endPos - startPos);
    middlePos.y = std::max(startPos.y, endPos.y) + static_cast<float>(middlePosOffsetY);
    t = 0;
    // At least one step, so that a target at the muzzle, or no speed, divides nothing by zero.
    totalTime = std::max(speed > 0 ? Distance(startPos, endPos) / speed : 0, Time::FixedDelta);
}

// Close to the muzzle, so that the bullet rises steeply and comes down on a long slant.
Vec3 LobbedBullet::ControlOffset(Vec3 toTarget) const { return Normalised(toTarget) * 5.0F; }

Vec3 LobbedBullet::NextPoint() {
    // A lob comes down at several units a step. The step that would pass the end stops on it, so that the
    // bullet neither jumps over its monster nor bursts deep inside the road.
    const bool passesEnd = t > totalTime && t - Time::FixedDelta < totalTime;
    const float progress = passesEnd ? 1 : t / totalTime;
    t += Time::FixedDelta;
    return BezierMath::Bezier_2(startPos, middlePos, endPos, progress);
}

void LobbedBullet::FlyToPoint() { Object().SetPosition(NextPoint()); }

void LobbedBullet::FlyAfterTarget() {
    if (KeepLivingTarget()) endPos = currentTarget->Position();
    const Vec3 point = NextPoint();
    if (!SamePoint(point, Object().Position())) Object().SetForward(point - Object().Position());
    Object().SetPosition(point);
}

}  // namespace Corvane::Larkspur
