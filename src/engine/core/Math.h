#pragma once

// Space is left-handed: +x is right, +y is up and +z is forward. Angles are degrees.
// Vectors do not zero themselves, so declare them with braces: `Vec3 velocity{};`.

#include <cmath>

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;

inline constexpr float Pi = 3.1415927F;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// The blend is not clamped: a `t` outside 0 to 1 goes past the ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// To the nearest whole number, halves to the even neighbour.
int RoundToInt(float value);
/// Towards zero. Like `RoundToInt` it saturates, and takes NaN for 0.
int TruncateToInt(float value);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(a - b); }

/// The unit vector along `v`, or zero when `v` is no longer than 1e-5.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);
/// Whether two points are within 1e-5 of each other.
inline bool SamePoint(Vec3 a, Vec3 b) { return SqrDistance(a, b) < 1e-10F; }
/// Steps at most `maxStep` and lands exactly on `to` when that is nearer.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// From 0 to 180; 0 when either vector has no length.
float AngleBetween(Vec3 a, Vec3 b);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
/// Turns +z onto `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn that takes one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);

/// Scale, then rotation, then position. Poses compose without shear.
struct Pose {
    Vec3 position{};
    Quat rotation = NoRotation;
    Vec3 scale{1, 1, 1};

    Vec3 ToWorld(Vec3 local) const { return position + rotation * (scale * local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 world) const;
    Pose ToWorld(const Pose& local) const {
        return {ToWorld(local.position), rotation * local.rotation, scale * local.scale};
    }
    Pose ToLocal(const Pose& world) const;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = Axis::Forward;  ///< Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Centre() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    /// The bounds of this box's corners once they are moved by `pose`.
    Bounds Placed(const Pose& pose) const;
};

/// An axis-aligned rectangle; (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
