#pragma once

#include <type_traits>

#include "corvane/tween/TweenCase.h"

namespace Corvane {

/// The base of a case that takes one value of an object or component from what it is now to `resultValue`.
template <class TBaseObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    Engine::Ref<TBaseObject> tweenObject;
    TValue startValue{};
    TValue resultValue;

    TweenCaseFunction(TBaseObject& object, TValue result) : tweenObject(object), resultValue(result) {
        if constexpr (std::is_same_v<TBaseObject, Engine::SceneObject>) {
            parentObject = object;
        } else {
            parentObject = object.Object();
        }
    }

    bool Validate() const override { return bool(tweenObject); }

protected:
    /// The value for the present state.
    TValue EasedValue() const {
        const float share = Interpolate(State());
        if constexpr (std::is_same_v<TValue, int>) {
            return Engine::TruncateToInt(Engine::Lerp<float>(startValue, resultValue, share));
        } else {
            return Engine::Lerp(startValue, resultValue, share);
        }
    }
};

/// The case for one property. A `Property` names its `Owner` and `Value` types, and has a static `Get` and `Set`.
template <class Property>
class PropertyTween final : public TweenCaseFunction<typename Property::Owner, typename Property::Value> {
public:
    using Owner = typename Property::Owner;
    using Value = typename Property::Value;

    PropertyTween(Owner& owner, Value result) : TweenCaseFunction<Owner, Value>(owner, result) {
        this->startValue = Property::Get(owner);
    }

    void Invoke(float /*deltaTime*/) override { Property::Set(*this->tweenObject, this->EasedValue()); }
    void DefaultComplete() override { Property::Set(*this->tweenObject, this->resultValue); }
};

}  // namespace Corvane
