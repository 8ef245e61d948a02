/*
 * Does the vector, rotation and box arithmetic, with a defined result where the plain formulas
 * would divide by zero. `Normalised` gives zero for a vector too short to have a direction, and
 * the functions that build rotations test for that zero and fall back. `Pose` and `Bounds` work
 * through `Inverse` and rotation matrices, and so expect unit quaternions.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float ShortestLength = 1e-5F;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > ShortestLength ? v / length : Vector{};
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product with up shrinks towards zero near the vertical, so there +x is used, less
    // its part along `direction`.
    return Normalised(std::abs(direction.y) > 0.9F ? Axis::Right - direction * direction.x
                                                   : Cross(Axis::Up, direction));
}

}  // namespace

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // As a double the largest int is exact; as a float it would round up to 2147483648 and
    // overflow the cast.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

Vec2 Normalised(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalised(Vec3 v) { return UnitOrZero(v); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

// Adding 0 turns a dot product of -0 into +0, for which atan2 gives 0 and not 180 degrees.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0F)); }

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalised(axis);
    return unit == Vec3{} ? NoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first, so y is multiplied in first to be applied last.
    Quat rotation = NoRotation;
    if (degrees.y != 0) rotation = glm::angleAxis(Radians(degrees.y), Axis::Up);
    if (degrees.x != 0) rotation *= glm::angleAxis(Radians(degrees.x), Axis::Right);
    if (degrees.z != 0) rotation *= glm::angleAxis(Radians(degrees.z), Axis::Forward);
    return rotation;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The length of the turned +z on the ground plane, equal to the cosine of x. Near 0 it leaves
    // too little to read y and z from.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4F) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, y and z turn about one axis: y takes all of it.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // fmod keeps the sign, so 360 is added first: -90 becomes 270, while 90 goes through 450 back
    // to 90.
    const auto wrap = [](float angle) { return std::fmod(Degrees(angle) + 360, 360.0F); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalised(forward);
    if (z == Vec3{}) return NoRotation;
    Vec3 x = Normalised(Cross(up, z));
    if (x == Vec3{}) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3{x, Cross(z, x), z});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalised(from);
    const Vec3 end = Normalised(to);
    const Vec3 axis = Normalised(Cross(start, end));
    // Equal and opposite directions have no cross product; opposite ones still need 180 degrees
    // about some perpendicular.
    return AngleAxis(AngleBetween(start, end), axis == Vec3{} ? AnyPerpendicular(start) : axis);
}

// Holds for unit quaternions only.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Vec3 Pose::ToLocal(Vec3 world) const { return DivideOrZero(Inverse(rotation) * (world - position), scale); }

Pose Pose::ToLocal(const Pose& world) const {
    return {ToLocal(world.position), glm::normalize(Inverse(rotation) * world.rotation),
            DivideOrZero(world.scale, scale)};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Placed(const Pose& pose) const {
    const glm::mat3 turn = glm::mat3_cast(pose.rotation);
    const Vec3 half = glm::abs(Size() * pose.scale) * 0.5F;
    // Half sizes (1, 2, 3) turned 90 degrees about y reach (3, 2, 1).
    const Vec3 reach = glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
    const Vec3 centre = pose.ToWorld(Centre());
    return {centre - reach, centre + reach};
}

}  // namespace Engine
