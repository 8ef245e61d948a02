#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "corvane/state/IStateMachine.h"
#include "corvane/state/StateBehavior.h"
#include "engine/core/OrderedMap.h"

namespace Corvane {

enum class StateTransitionType {
    Independent,  ///< Tried every frame, after the state's update.
    OnFinish,     ///< Tried when the state says that it has finished.
};

template <class T>
struct StateTransition {
    /// Says whether to leave the state, and if so writes the next one.
    using EvaluateDelegate = std::function<bool(T& nextState)>;

    explicit StateTransition(EvaluateDelegate evaluate, StateTransitionType type = StateTransitionType::Independent)
        : transitionType(type), Evaluate(std::move(evaluate)) {}

    StateTransitionType transitionType;
    EvaluateDelegate Evaluate;
};

/// Runs one state at a time out of a table keyed by the enumeration `T`. A subclass fills the table
/// in `OnCreate`: `states[State::Idle] = {std::make_unique<IdleState>(unit), {StateTransition<State>(test)}};`
template <class T>
class AbstractStateMachine : public Engine::Component, public IStateMachine {
public:
    struct StateCase {
        std::unique_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions;  ///< The first that holds is taken.
    };

    T startState{};

    T CurrentState() const { return m_currentState; }
    bool IsPlaying() const { return m_isPlaying; }

    /// Does not end a state that is running.
    void StartMachine() final {
        if (!Require(startState)) return;
        m_isPlaying = true;
        m_currentState = startState;
        StartState();
    }

    /// Ends the current state, also if it has ended before.
    void StopMachine() final {
        m_isPlaying = false;
        EndState();
    }

    int GetCurentState() const final { return static_cast<int>(m_currentState); }

protected:
    void SetCurrentState(T state) { m_currentState = state; }
    void SetIsPlaying(bool isPlaying) { m_isPlaying = isPlaying; }

    void OnUpdate() override {
        const StateCase* current = m_isPlaying ? Require(m_currentState) : nullptr;
        if (!current) return;
        current->state->OnUpdate();
        // An update that has stopped the machine must not be followed by a new state.
        if (m_isPlaying) TryTransitions(*current, StateTransitionType::Independent);
    }

    Engine::OrderedMap<T, StateCase> states;

private:
    const StateCase* Require(T key) const {
        const StateCase* found = states.Find(key);
        if (found && found->state) return found;
        Engine::Log::Error("[State Machine]: \"{}\" has no state {}", Object().Name(), Engine::EnumName(key));
        return nullptr;
    }

    SimpleCallback FinishHandler() { return Engine::Bind<&AbstractStateMachine::OnStateFinished>(this); }

    void StartState() {
        IStateBehavior& state = *states.At(m_currentState).state;
        state.SubscribeOnFinish(FinishHandler());
        state.OnStart();
    }

    void EndState() {
        const StateCase* current = Require(m_currentState);
        if (!current) return;
        current->state->UnsubscribeFromFinish(FinishHandler());
        current->state->OnEnd();
    }

    void OnStateFinished() {
        if (const StateCase* current = Require(m_currentState)) TryTransitions(*current, StateTransitionType::OnFinish);
    }

    void TryTransitions(const StateCase& from, StateTransitionType type) {
        for (std::size_t i = 0; i < from.transitions.size(); ++i) {  // NOLINT: a test may add transitions.
            T next{};
            if (from.transitions[i].transitionType != type || !from.transitions[i].Evaluate(next)) continue;
            if (!Require(next)) return;
            EndState();
            m_currentState = next;
            StartState();
            return;
        }
    }

    T m_currentState{};
    bool m_isPlaying = false;
};

}  // namespace Corvane
