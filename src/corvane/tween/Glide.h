#pragma once

#include <limits>

#include "corvane/tween/TweenCaseFunction.h"
#include "corvane/tween/TweenProperties.h"
#include "engine/core/Time.h"

namespace Corvane {

/// Tweens one value of its own object, or of a component beside it, for as long as it is enabled.
template <class TComponent, class TValue>
class Glide : public Engine::Component {
public:
    enum class LoopType {
        Repeat,
        Yoyo,       ///< Every other run goes backwards.
        Increment,  ///< Each run goes as far again.
    };
    /// Whether `target` is where it starts or where it ends. The other is the value at creation.
    enum class TweenTargetType { From, To };

    float duration = 0;  ///< Of one run, in scaled seconds.
    float delay = 0;     ///< Before the first run.
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    Engine::Curve customCurve;
    int loopAmount = 1;  ///< The number of runs; 0 or less never ends.
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::From;
    TValue target{};

protected:
    virtual TValue TargetValue() = 0;
    virtual void SetTargetValue(TValue value) = 0;
    /// Starts the case for one run, from `startValue` to `endValue`.
    virtual TweenCase& StartRun() = 0;
    virtual void IncrementLoopChangeValues() = 0;

    void OnCreate() override { initialValue = TargetValue(); }

    void OnEnable() override {
        startValue = type == TweenTargetType::To ? initialValue : target;
        endValue = type == TweenTargetType::To ? target : initialValue;
        loopId = 0;
        StartLoop(delay);
    }

    void OnDisable() override { TweenExtensions::KillActive(tweenCase); }

    virtual void StartLoop(float loopDelay) {
        SetTargetValue(startValue);
        tweenCase = StartRun().SetDelay(loopDelay).SetEasing(easing);
        if (hasCustomCurve) tweenCase->SetCurveEasing(customCurve);
        if (++loopId != loopAmount) tweenCase->OnComplete(Engine::Bind<&Glide::OnComplete>(this));
    }

    virtual void OnComplete() {
        if (loopType == LoopType::Increment) IncrementLoopChangeValues();
        if (loopType == LoopType::Yoyo) std::swap(startValue, endValue);
        // The next run has its first pass in this frame. If that would be all of it, the runs would follow
        // each other without the frame ever ending; any delay at all puts it off to the next.
        StartLoop(duration <= Engine::Time::Delta() ? std::numeric_limits<float>::min() : 0);
    }

    TComponent& TargetComponent() {
        if constexpr (std::is_same_v<TComponent, Engine::SceneObject>) {
            return Object();
        } else {
            if (!targetComponent) targetComponent = Object().template Get<TComponent>();
            return *targetComponent;
        }
    }

    TValue startValue{};
    TValue endValue{};

private:
    Engine::Ref<TComponent> targetComponent;
    int loopId = 0;  ///< Runs started.
    TweenHandle tweenCase;
    TValue initialValue{};
};

/// The glide of one of the `TweenProperties`.
template <class Property>
class PropertyGlide final : public Glide<typename Property::Owner, typename Property::Value> {
private:
    using Value = typename Property::Value;

    Value TargetValue() override { return Property::Get(this->TargetComponent()); }
    void SetTargetValue(Value value) override { Property::Set(this->TargetComponent(), value); }

    TweenCase& StartRun() override {
        const auto run = std::make_shared<PropertyTween<Property>>(this->TargetComponent(), this->endValue);
        run->startValue = this->startValue;  // Not as it reads back: an angle of 360 would have become 0.
        return run->SetDuration(this->duration).StartTween();
    }

    void IncrementLoopChangeValues() override {
        const Value step = this->endValue - this->startValue;
        this->startValue = std::exchange(this->endValue, this->endValue + step);
    }
};

using ColorGlide = PropertyGlide<TweenProperties::GraphicColour>;
using FadeGlide = PropertyGlide<TweenProperties::GroupAlpha>;
using ScaleGlide = PropertyGlide<TweenProperties::LocalScale>;
using RotateGlide = PropertyGlide<TweenProperties::EulerAngles>;
using AnchoredPositionGlide = PropertyGlide<TweenProperties::AnchoredPosition>;

}  // namespace Corvane
