#pragma once

#include "engine/core/Math.h"

/// Points on Bezier curves. `t` is not clamped: beyond 1 the curve runs on past its end.
namespace BezierMath {

/// Unlike `Lerp`, this form gives exactly `to` at 1.
inline Engine::Vec3 Blend(Engine::Vec3 from, Engine::Vec3 to, float t) { return from * (1 - t) + to * t; }

inline Engine::Vec3 Bezier_2(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, float t) {
    return Blend(Blend(p0, p1, t), Blend(p1, p2, t), t);
}

inline Engine::Vec3 Bezier_3(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t) {
    return Bezier_2(Blend(p0, p1, t), Blend(p1, p2, t), Blend(p2, p3, t), t);
}

inline void Bezier_2ref(Engine::Vec3& outValue, Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, float t) {
    outValue = Bezier_2(p0, p1, p2, t);
}

inline void Bezier_3ref(Engine::Vec3& outValue, Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3,
                        float t) {
    outValue = Bezier_3(p0, p1, p2, p3, t);
}

}  // namespace BezierMath
