/*
 * Works out landing times and rotations without touching any scene object.
 */
#include <algorithm>

#include "orra/common/Tools.h"

using namespace Engine;

namespace Orra::Common::Tools {

float CalculateLandingTime(float gravity, float posY, float velocityY) {
    // From posY + velocityY * t + gravity * t² / 2 = 0. With gravity -10, posY 5 and velocityY 0
    // it is 100, and the roots are -1 and 1, so the result is 1.
    const float discriminant = velocityY * velocityY - 2 * gravity * posY;
    if (discriminant < 0) {
        Log::Error("弓箭永远不会落地（初始位置太低或向上速度太小）");
        return -1;
    }
    const float root = std::sqrt(discriminant);
    // The sign of `gravity` decides which root is smaller, hence the sorting.
    const auto [earlier, later] = std::minmax({(root - velocityY) / gravity, (-velocityY - root) / gravity});
    if (earlier > 0) return earlier;
    return later > 0 ? later : -1;
}

void FixRotationIn180(Vec3 fromAngle, Vec3& targetAngle) {
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to 10 the turn is -340, so the target becomes 370 and the way is 20. At most
        // one full turn is applied per axis.
        const float turn = targetAngle[axis] - fromAngle[axis];
        if (std::abs(turn) > 180) targetAngle[axis] -= std::copysign(360.0F, turn);
    }
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 euler) { return pivot + FromEuler(euler) * (point - pivot); }

}  // namespace Orra::Common::Tools
