#pragma once

#include "corvane/SimpleCallback.h"
#include "engine/core/Math.h"

namespace Corvane {

/// A source of movement input. It is implemented by a component.
class IControlBehavior {
public:
    virtual ~IControlBehavior() = default;

    virtual Engine::Vec3 MovementInput() const = 0;
    virtual bool IsMovementInputNonZero() const = 0;
    virtual void EnableMovementControl() = 0;
    virtual void DisableMovementControl() = 0;
    virtual void ResetControl() = 0;
    virtual SimpleEvent& OnMovementInputActivated() = 0;
};

}  // namespace Corvane
