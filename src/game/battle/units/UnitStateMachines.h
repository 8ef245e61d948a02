#pragma once

#include "corvane/state/AbstractStateMachine.h"
#include "game/battle/units/UnitStates.h"

namespace Corvane {

/// What the two machines share: a state of rest, which gives way to attacking while the target is in range.
class UnitStateMachine : public AbstractStateMachine<State> {
protected:
    /// Without `mayAttack` the unit stays in its state of rest.
    void FillStates(State rest, std::unique_ptr<IStateBehavior> behaviour, bool mayAttack);

    Engine::Ref<RoleEntity> roleEntity;
};

/// A monster walks. Only a boss strikes the crystal; the others run into it.
class EnemyStateMachine final : public UnitStateMachine {
public:
    EnemyStateMachine() { startState = State::Move; }

private:
    void OnCreate() override;
};

/// For a hero without a weapon loop of its own.
class PlayerStateMachine final : public UnitStateMachine {
private:
    void OnCreate() override;
};

}  // namespace Corvane
