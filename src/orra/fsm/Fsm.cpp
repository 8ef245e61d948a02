/*
 * Runs a state machine that looks its states up by their runtime class. `Init` has to fill the
 * table before `OnEnter` picks a state; `UpdateTick` then settles which state is current and ticks
 * it. Leaving the machine keeps the current state, which is what lets a nested machine resume.
 */
#include "orra/fsm/Fsm.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

using namespace Engine;

void Fsm::Init(IFsmState* initialState, const std::vector<IFsmState*>& allStates, IFsmAnyState* anyState) {
    _initialState = initialState;
    // `typeid` of the dereferenced pointer gives the dynamic class; a null entry would throw
    // `std::bad_typeid`.
    for (IFsmState* state : allStates) _states.TryAdd(typeid(*state), state);
    _anyState = anyState;
}

void Fsm::OnEnter() {
    if (!_initialState || !Contain(*_initialState)) return;
    if (!_currentState) _currentState = _initialState;
    _currentState->OnEnter();
}

void Fsm::OnExit() {
    if (_currentState) _currentState->OnExit();
}

void Fsm::UpdateTick(float deltaTime) {
    if (!_currentState) return;
    if (_anyState) {
        const FsmStateClass forced = _anyState->ShouldExit();
        // A forced switch does not end the tick: if this moves A to B and B at once asks for C, B
        // is entered and left again, and only C is ticked.
        if (forced && Contain(*forced) && forced->get() != typeid(*_anyState)) SwitchTo(*forced);
    }
    if (const FsmStateClass next = _currentState->ShouldExit(); next && Contain(*next)) SwitchTo(*next);
    _currentState->UpdateTick(deltaTime);
}

std::string Fsm::CurrentStateName() const {
    if (!_currentState) return {};
    if (const auto* inner = dynamic_cast<const Fsm*>(_currentState)) return inner->CurrentStateName();

    std::string name = QualifiedTypeName(typeid(*_currentState));
    // "Game::Guard::Walk" becomes "Game.Guard.Walk" and is returned as ".Guard.Walk"; a name
    // without a scope comes back whole.
    for (auto colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        name.replace(colons, 2, 1, '.');
    }
    const auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(dot);
}

bool Fsm::Contain(const std::type_info& stateClass) const {
    if (_states.Contains(stateClass)) return true;
    Log::Error("State {0} is not in state list of Fsm {1}", QualifiedTypeName(stateClass),
               QualifiedTypeName(typeid(*this)));
    return false;
}

void Fsm::SwitchTo(const std::type_info& stateClass) {
    // Asking for the class that is already current does not restart it.
    if (stateClass == typeid(*_currentState)) return;
    _currentState->OnExit();
    _currentState = _states.At(stateClass);
    _currentState->OnEnter();
}
