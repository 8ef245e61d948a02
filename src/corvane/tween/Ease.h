#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"

namespace Corvane {

namespace Ease {

// clang-format off
enum class Type {
    Linear,
    QuadIn,    QuadOut,    QuadOutIn,
    CubicIn,   CubicOut,   CubicInOut,
    QuartIn,   QuartOut,   QuartInOut,
    QuintIn,   QuintOut,   QuintInOut,
    SineIn,    SineOut,    SineInOut,
    CircIn,    CircOut,    CircInOut,
    ExpoIn,    ExpoOut,    ExpoInOut,
    ElasticIn, ElasticOut, ElastinInOut,
    BackIn,    BackOut,    BackInOut,
    BounceIn,  BounceOut,  BounceInOut,
};
// clang-format on

class IEasingFunction {
public:
    virtual ~IEasingFunction() = default;

    /// The share of the change that is made at progress `p`, which runs from 0 to 1.
    virtual float Interpolate(float p) const = 0;
};

}  // namespace Ease

/// An authored curve, stretched so that its last key falls at progress 1.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(Engine::Curve curve)
        : easingCurve(std::move(curve)), totalEasingTime(easingCurve.Duration()) {}

    float Interpolate(float p) const override { return easingCurve.Evaluate(p * totalEasingTime); }

private:
    Engine::Curve easingCurve;
    float totalEasingTime;
};

/// The same, to be looked up by name.
class CustomEasingFunction : public Ease::IEasingFunction {
public:
    std::string name;
    Engine::Curve easingCurve;

    CustomEasingFunction(std::string name, Engine::Curve curve) : name(std::move(name)), easingCurve(std::move(curve)) {
        Initialise();
    }

    /// Measures the curve.
    void Initialise() { totalEasingTime = easingCurve.Duration(); }
    float Interpolate(float p) const override { return easingCurve.Evaluate(p * totalEasingTime); }

private:
    float totalEasingTime = 0;
};

struct EasingSettings {
    std::vector<CustomEasingFunction> customEasingFunctions;
};

namespace Ease {

/// Replaces the custom functions. Of two with one name, the first is found.
void Initialise(const EasingSettings& settings);

const IEasingFunction& GetFunction(Type type);
float Interpolate(float p, Type type);

/// A missing one is an error, and gives a straight line. The result holds until the next `Initialise`.
const CustomEasingFunction& GetCustomEasingFunction(std::string_view name);
const CustomEasingFunction& GetCustomEasingFunction(int nameHash);

}  // namespace Ease
}  // namespace Corvane
