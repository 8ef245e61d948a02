/*
 * Fills the transition table of a unit: its state of rest and attacking, each left by one check on
 * the target's range. OnCreate fetches the RoleEntity first, since the states and the checks all
 * work on it.
 */
#include "game/battle/units/UnitStateMachines.h"

namespace Corvane {

void UnitStateMachine::FillStates(State rest, std::unique_ptr<IStateBehavior> behaviour, bool mayAttack) {
    // A condition names its target state on each call and answers separately whether to go there.
    const StateTransition<State> engage([this, mayAttack](State& next) {
        next = State::Attack;
        return mayAttack && roleEntity->IsTargetInAttackRange();
    });
    const StateTransition<State> disengage([this, rest](State& next) {
        next = rest;
        return !roleEntity->IsTargetInAttackRange();
    });
    states[rest] = {std::move(behaviour), {engage}};
    states[State::Attack] = {std::make_unique<AttackState>(roleEntity), {disengage}};
}

void EnemyStateMachine::OnCreate() {
    roleEntity = Object().Get<RoleEntity>();
    FillStates(State::Move, std::make_unique<MoveState>(roleEntity), roleEntity->IsBoss());
}

void PlayerStateMachine::OnCreate() {
    roleEntity = Object().Get<RoleEntity>();
    FillStates(State::Idle, std::make_unique<IdleState>(roleEntity), true);
}

}  // namespace Corvane
