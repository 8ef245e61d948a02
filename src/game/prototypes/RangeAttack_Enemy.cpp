/*
 * Searches for the first draw that carries an arrow to its target, then works out an upward speed
 * that includes a random miss. CalculateForceAndAngle leaves its shot in the shared Aim, so
 * GetVelocity calls it before reading that.
 */
#include "game/prototypes/RangeAttack_Enemy.h"

#include "engine/core/Random.h"
#include "orra/common/Tools.h"

using namespace Engine;

namespace {

constexpr float DrawStep = 0.01F;

float FlightSeconds(const RangeAttack_Enemy::Aim& aim, float height) {
    return Orra::Common::Tools::CalculateLandingTime(aim.gravity.y, height, aim.shot.initialVelocity.y);
}

}  // namespace

void RangeAttack_Enemy::CalculateForceAndAngle(float distance, float height) {
    Aim& aim = Shared();
    for (float draw = 0; draw < 1; draw += DrawStep) {
        aim.shot = BowShot::Drawn(draw, aim.speedRange, aim.angleRange);
        if (distance <= FlightSeconds(aim, height) * std::abs(aim.shot.initialVelocity.x)) return;
    }
}

Vec3 RangeAttack_Enemy::GetVelocity(const SceneObject& shooter, Vec3 target, float shootY) {
    CalculateForceAndAngle(Distance(shooter.Position(), target), shootY);
    const Aim& aim = Shared();
    const float ahead = aim.shot.initialVelocity.x;
    const float miss = Random::Range(aim.targetOffsetX.x, aim.targetOffsetX.y);
    Random::Range(aim.targetOffsetZ.x, aim.targetOffsetZ.y);  // A miss to the side does not change this plane.
    const float seconds = FlightSeconds(aim, shootY) + miss / ahead;
    // Solves shootY + v * t + gravity / 2 * t * t = 0 for v: gravity -10, height 1 and one second
    // give 4.
    return {ahead, (-0.5F * aim.gravity.y * seconds * seconds - shootY) / seconds, 0};
}
