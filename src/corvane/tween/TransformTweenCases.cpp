/*
 * Moves, scales and turns scene objects over time. Each function has `StartTweenCase` build a
 * case, set its timing and put it in a list; the passes of that list then call `Invoke`, and
 * `DefaultComplete` at the end. Plain changes from one value to another use `PropertyTween`, while
 * the two scale effects with a turning point have classes of their own that split the time into
 * two legs.
 */
#include "corvane/tween/TransformTweenCases.h"

#include "corvane/tween/TweenCaseFunction.h"
#include "corvane/tween/TweenProperties.h"

using namespace Engine;

namespace Corvane::TransformTweenCases {
namespace {

using Position = PropertyTween<TweenProperties::WorldPosition>;
using Scale = PropertyTween<TweenProperties::LocalScale>;
using Rotate = PropertyTween<TweenProperties::EulerAngles>;

/// How far `elapsed` is through a leg; 0 for one that takes no time.
float ShareOf(float elapsed, float leg) { return leg == 0 ? 0 : Clamp01(elapsed / leg); }

// Each leg brings its own easing, so an easing set on the case itself has no effect here.
class PushScale final : public TweenCase {
public:
    struct Leg {
        Vec3 scale{};
        Ease::Type easing{};
    };

    PushScale(SceneObject& object, Leg first, Leg second, float firstTime)
        : startValue(object.LocalScale()), m_first(first), m_second(second), firstTime(firstTime) {
        parentObject = object;
    }

    bool Validate() const override { return bool(parentObject); }

    void Invoke(float /*deltaTime*/) override {
        // Seconds into the run, without the delay. With legs of 1 s and 3 s, a state of 0.5 gives
        // 2 s; that is past the first leg, and the second is (2 - 1) / (4 - 1), or a third, of the
        // way through.
        const float relativeState = Duration() * State();
        if (relativeState > firstTime) {
            Apply(m_first.scale, m_second, ShareOf(relativeState - firstTime, Duration() - firstTime));
        } else {
            Apply(startValue, m_first, ShareOf(relativeState, firstTime));
        }
    }

    void DefaultComplete() override { parentObject->SetLocalScale(m_second.scale); }

private:
    void Apply(Vec3 from, const Leg& leg, float share) {
        parentObject->SetLocalScale(Lerp(from, leg.scale, Ease::Interpolate(share, leg.easing)));
    }

    Vec3 startValue;
    Leg m_first;
    Leg m_second;
    float firstTime;
};

// Keeps its own clock in `totalTime` and turns at `halfTime`. From 1 to 2 in 4 s with linear
// easing, the scale is 1.5 after 1 s on the way up and again after 3 s on the way down. The
// object's own scale is not read.
class PingPongScale final : public TweenCase {
public:
    PingPongScale(SceneObject& object, float minValue, float maxValue, float time, Ease::Type fallingEasing)
        : minValue(minValue), maxValue(maxValue), halfTime(time / 2), negativeEaseFunction(fallingEasing) {
        parentObject = object;
    }

    bool Validate() const override { return bool(parentObject); }

    void Invoke(float deltaTime) override {
        totalTime += deltaTime;
        parentObject->SetLocalScale(Vec3(totalTime <= halfTime ? Rising() : Falling()));
    }

    void DefaultComplete() override { parentObject->SetLocalScale(Vec3(minValue)); }

private:
    float Rising() const { return Lerp(minValue, maxValue, Interpolate(ShareOf(totalTime, halfTime))); }
    float Falling() const {
        const float share = ShareOf(totalTime - halfTime, halfTime);
        return Lerp(maxValue, minValue, Ease::Interpolate(share, negativeEaseFunction));
    }

    float minValue;
    float maxValue;
    float totalTime = 0;
    float halfTime;
    Ease::Type negativeEaseFunction;
};

}  // namespace

TweenCase& DOMove(SceneObject& object, Vec3 resultValue, float time, float delay, bool unscaledTime,
                  UpdateMethod updateMethod) {
    return StartTweenCase<Position>({time, delay, unscaledTime, updateMethod}, object, resultValue);
}

TweenCase& DOScale(SceneObject& object, Vec3 resultValue, float time, float delay, bool unscaledTime,
                   UpdateMethod updateMethod) {
    return StartTweenCase<Scale>({time, delay, unscaledTime, updateMethod}, object, resultValue);
}

TweenCase& DORotate(SceneObject& object, Vec3 resultValue, float time, float delay, bool unscaledTime,
                    UpdateMethod updateMethod) {
    return StartTweenCase<Rotate>({time, delay, unscaledTime, updateMethod}, object, resultValue);
}

TweenCase& DOPushScale(SceneObject& object, Vec3 firstScale, Vec3 secondScale, float firstTime, float secondTime,
                       Ease::Type firstEasing, Ease::Type secondEasing, float delay, bool unscaledTime,
                       UpdateMethod updateMethod) {
    return StartTweenCase<PushScale>({firstTime + secondTime, delay, unscaledTime, updateMethod}, object,
                                     PushScale::Leg{firstScale, firstEasing}, PushScale::Leg{secondScale, secondEasing},
                                     firstTime);
}

TweenCase& DOPingPongScale(SceneObject& object, float minValue, float maxValue, float time, Ease::Type risingEasing,
                           Ease::Type fallingEasing, float delay, bool unscaledTime) {
    // `time` goes in twice: as the duration, and to be halved for the turning point. The case's
    // own easing serves the rising half; setting it after the start is early enough, since
    // starting a case does not yet invoke it.
    return StartTweenCase<PingPongScale>({time, delay, unscaledTime}, object, minValue, maxValue, time, fallingEasing)
        .SetEasing(risingEasing);
}

}  // namespace Corvane::TransformTweenCases
