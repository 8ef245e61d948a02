#pragma once

namespace Corvane {

/// A state machine, seen without its enumeration of states.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    /// The current state's number in the machine's enumeration.
    virtual int GetCurentState() const = 0;
};

}  // namespace Corvane
