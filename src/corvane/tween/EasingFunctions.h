/*
 * Holds the built-in easing curves as plain functions of progress, and wraps each in a class so
 * that it can be used as an `IEasingFunction`. A formula takes progress from 0 to 1 and gives the
 * share of the change, which starts at 0 and ends at 1, but for rounding. `FormulaEasingFunction`
 * takes the formula as a template argument, and the aliases at the end name the results for the
 * table that is indexed by `Type`.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "corvane/tween/Ease.h"

namespace Corvane::Ease {

inline constexpr float PI = 3.1415927F;
inline constexpr float HALF_PI = 1.5707964F;

/// One formula for each `Type`.
namespace Formula {

/// Three and a quarter swings, in radians.
inline constexpr float ElasticSweep = 20.420353F;

// An odd exponent keeps the sign of `x` and an even one drops it, which is why the formulas below
// add some powers and subtract others.
template <int Exponent>
constexpr float Power(float x) {
    float product = x;
    for (int i = 1; i < Exponent; ++i) product *= x;
    return product;
}

/// Stays a number when a tween's last pass takes the progress past 1.
inline float Root(float x) { return std::sqrt(std::max(x, 0.0F)); }

/// One formula for the first half of the way, and another for the second.
inline float Halves(float p, float (*in)(float), float (*out)(float)) {
    return p < 0.5F ? 0.5F * in(2 * p) : 0.5F * out(2 * p - 1) + 0.5F;
}

/// A fall and three ever smaller hops.
inline float Bounce(float p) {
    // Four parabolas that meet at height 1. Between the meetings the value dips to 0.7, then to
    // about 0.91 and 0.97. The `F` on the constants matters: 4 / 11 in integers would be 0.
    if (p < 4.0F / 11) return 121 * p * p / 16;
    if (p < 8.0F / 11) return 363.0F / 40 * p * p - 99.0F / 10 * p + 17.0F / 5;
    if (p < 9.0F / 10) return 4356.0F / 361 * p * p - 35442.0F / 1805 * p + 16061.0F / 1805;
    return 54.0F / 5 * p * p - 513.0F / 25 * p + 268.0F / 25;
}

inline float Linear(float p) { return p; }
inline float QuadIn(float p) { return p * p; }
inline float QuadOut(float p) { return -(p - 2) * p; }
// Speeds up to the middle and slows down after it: 0.25 gives 0.125, and 0.75 gives 0.875. Both
// branches give 0.5 at the middle.
inline float QuadOutIn(float p) { return p < 0.5F ? 2 * p * p : 4 * p - 2 * p * p - 1; }
inline float CubicIn(float p) { return Power<3>(p); }
inline float CubicOut(float p) { return Power<3>(p - 1) + 1; }
// `2 * p - 2` runs from -1 to 0 over the second half, so that branch climbs from 0.5 to 1.
inline float CubicInOut(float p) { return p < 0.5F ? 4 * Power<3>(p) : 0.5F * Power<3>(2 * p - 2) + 1; }
inline float QuartIn(float p) { return Power<4>(p); }
// The fourth power of `p - 1` is positive, so it is taken from 1: at 0.5 that leaves 1 - 0.0625 =
// 0.9375.
inline float QuartOut(float p) { return 1 - Power<4>(p - 1); }
inline float QuartInOut(float p) { return p < 0.5F ? 8 * Power<4>(p) : 1 - 8 * Power<4>(p - 1); }
inline float QuintIn(float p) { return Power<5>(p); }
inline float QuintOut(float p) { return Power<5>(p - 1) + 1; }
inline float QuintInOut(float p) { return p < 0.5F ? 16 * Power<5>(p) : 0.5F * Power<5>(2 * p - 2) + 1; }
// The rising quarter of a sine from -1 to 0, lifted by 1.
inline float SineIn(float p) { return std::sin((p - 1) * HALF_PI) + 1; }
inline float SineOut(float p) { return std::sin(p * HALF_PI); }
inline float SineInOut(float p) { return 0.5F * (1 - std::cos(p * PI)); }
// A quarter of a unit circle: 0.6 gives 1 - sqrt(0.64) = 0.2.
inline float CircIn(float p) { return 1 - Root(1 - p * p); }
inline float CircOut(float p) { return Root((2 - p) * p); }
inline float CircInOut(float p) { return Halves(p, CircIn, CircOut); }
// The power alone would start at 2^-10, about 0.001, so the start is set to exactly 0.
inline float ExpoIn(float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); }
// Likewise, the power alone would end about 0.001 short of 1.
inline float ExpoOut(float p) { return p == 1 ? 1 : 1 - std::exp2(-10 * p); }
inline float ExpoInOut(float p) { return Halves(p, ExpoIn, ExpoOut); }
// The odd quarter swing in `ElasticSweep` brings the sine to 1 at the end. On the way the value
// also goes below 0.
inline float ElasticIn(float p) { return std::sin(ElasticSweep * p) * std::exp2(10 * (p - 1)); }
// The sine is -1 at the start, which cancels the 1 that is added. The value goes past 1 before it
// settles.
inline float ElasticOut(float p) { return std::sin(-ElasticSweep * (p + 1)) * std::exp2(-10 * p) + 1; }
inline float ElastinInOut(float p) { return Halves(p, ElasticIn, ElasticOut); }
// Pulls back first: 0.5 gives 0.125 - 0.5 = -0.375. Users of the result must accept values outside
// 0 to 1.
inline float BackIn(float p) { return Power<3>(p) - p * std::sin(p * PI); }
// `BackIn` turned about the point (0.5, 0.5), so it overshoots by as much: 0.5 gives 1.375.
inline float BackOut(float p) { return 1 - BackIn(1 - p); }
inline float BackInOut(float p) { return Halves(p, BackIn, BackOut); }
// The same turn puts the small hops at the start.
inline float BounceIn(float p) { return 1 - Bounce(1 - p); }
inline float BounceOut(float p) { return Bounce(p); }
inline float BounceInOut(float p) { return Halves(p, BounceIn, BounceOut); }

}  // namespace Formula

// Each formula makes a class of its own without data, so one constant object can serve every
// tween.
template <float (*Function)(float)>
class FormulaEasingFunction final : public IEasingFunction {
public:
    float Interpolate(float p) const override { return Function(p); }
};

using LinearEasingFunction = FormulaEasingFunction<Formula::Linear>;
using QuadInEasingFunction = FormulaEasingFunction<Formula::QuadIn>;
using QuadOutEasingFunction = FormulaEasingFunction<Formula::QuadOut>;
using QuadOutInEasingFunction = FormulaEasingFunction<Formula::QuadOutIn>;
using CubicInEasingFunction = FormulaEasingFunction<Formula::CubicIn>;
using CubicOutEasingFunction = FormulaEasingFunction<Formula::CubicOut>;
using CubicInOutEasingFunction = FormulaEasingFunction<Formula::CubicInOut>;
using QuartInEasingFunction = FormulaEasingFunction<Formula::QuartIn>;
using QuartOutEasingFunction = FormulaEasingFunction<Formula::QuartOut>;
using QuartInOutEasingFunction = FormulaEasingFunction<Formula::QuartInOut>;
using QuintInEasingFunction = FormulaEasingFunction<Formula::QuintIn>;
using QuintOutEasingFunction = FormulaEasingFunction<Formula::QuintOut>;
using QuintInOutEasingFunction = FormulaEasingFunction<Formula::QuintInOut>;
using SineInEasingFunction = FormulaEasingFunction<Formula::SineIn>;
using SineOutEasingFunction = FormulaEasingFunction<Formula::SineOut>;
using SineInOutEasingFunction = FormulaEasingFunction<Formula::SineInOut>;
using CircInEasingFunction = FormulaEasingFunction<Formula::CircIn>;
using CircOutEasingFunction = FormulaEasingFunction<Formula::CircOut>;
using CircInOutEasingFunction = FormulaEasingFunction<Formula::CircInOut>;
using ExpoInEasingFunction = FormulaEasingFunction<Formula::ExpoIn>;
using ExpoOutEasingFunction = FormulaEasingFunction<Formula::ExpoOut>;
using ExpoInOutEasingFunction = FormulaEasingFunction<Formula::ExpoInOut>;
using ElasticInEasingFunction = FormulaEasingFunction<Formula::ElasticIn>;
using ElasticOutEasingFunction = FormulaEasingFunction<Formula::ElasticOut>;
using ElastinInOutEasingFunction = FormulaEasingFunction<Formula::ElastinInOut>;
using BackInEasingFunction = FormulaEasingFunction<Formula::BackIn>;
using BackOutEasingFunction = FormulaEasingFunction<Formula::BackOut>;
using BackInOutEasingFunction = FormulaEasingFunction<Formula::BackInOut>;
using BounceInEasingFunction = FormulaEasingFunction<Formula::BounceIn>;
using BounceOutEasingFunction = FormulaEasingFunction<Formula::BounceOut>;
using BounceInOutEasingFunction = FormulaEasingFunction<Formula::BounceInOut>;

}  // namespace Corvane::Ease
