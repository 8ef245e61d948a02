#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "orra/fsm/IFsmState.h"

/// A machine whose states are known by their class. It is a state itself, so machines nest. A subclass
/// holds its states as members and lists them with `Init`.
class Fsm : public IFsmState {
public:
    Fsm() = default;
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    /// Resumes the state in which it was left; the first time, that is the initial one.
    void OnEnter() override;
    void OnExit() override;
    void UpdateTick(float deltaTime) override;
    FsmStateClass ShouldExit() override { return std::nullopt; }

    /// Null until it has been entered.
    IFsmState* CurrentState() const { return _currentState; }
    int StateCount() const { return _states.Count(); }
    /// Makes the next `OnEnter` start from the initial state.
    void ResetCurrentState() { _currentState = nullptr; }
    /// The innermost state's class, without its outermost scope: ".Walk" for `Guard::Walk`.
    std::string CurrentStateName() const;

protected:
    /// Of two states of one class, the first counts. `anyState` may be null.
    void Init(IFsmState* initialState, const std::vector<IFsmState*>& allStates, IFsmAnyState* anyState);

private:
    // A class that is not registered is an error.
    bool Contain(const IFsmState& state) const { return Contain(typeid(state)); }
    bool Contain(const std::type_info& stateClass) const;
    void SwitchTo(const std::type_info& stateClass);

    Engine::OrderedMap<std::type_index, IFsmState*> _states;
    IFsmState* _currentState = nullptr;
    IFsmAnyState* _anyState = nullptr;
    IFsmState* _initialState = nullptr;
};
