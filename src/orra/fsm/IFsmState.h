#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

/// A state's class, as in `return typeid(Walk);`. None means "stay".
using FsmStateClass = std::optional<std::reference_wrapper<const std::type_info>>;

class IFsmState {
public:
    virtual ~IFsmState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void UpdateTick(float deltaTime) = 0;
    /// Which state should come next. It is asked before every tick.
    virtual FsmStateClass ShouldExit() = 0;
};

/// Is asked ahead of the current state, whichever that is.
class IFsmAnyState {
public:
    virtual ~IFsmAnyState() = default;

    virtual FsmStateClass ShouldExit() = 0;
};
