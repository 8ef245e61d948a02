#pragma once

#include "corvane/modules/control/Control.h"

namespace Corvane {

/// What the keyboard's and the gamepad's controls share. Neither reads its device: the input stays at rest.
class DeviceControl : public Engine::Component, public IControlBehavior {
public:
    /// Takes over if its kind of input is the chosen one, and is disabled otherwise.
    void Initialise() {
        SetEnabled(Control::InputType() == m_kind);
        if (!IsEnabled()) return;
        Control::SetControl({Id(), this});
        EnableMovementControl();
    }

    bool IsMovementControlActive() const { return m_isMovementControlActive; }

    Engine::Vec3 MovementInput() const override { return m_movementInput; }
    bool IsMovementInputNonZero() const override { return m_movementInput != Engine::Vec3{}; }
    void EnableMovementControl() override { m_isMovementControlActive = true; }
    void DisableMovementControl() override { m_isMovementControlActive = false; }
    void ResetControl() override { m_movementInput = {}; }
    SimpleEvent& OnMovementInputActivated() override { return m_movementInputActivated; }

protected:
    explicit DeviceControl(InputType kind) : m_kind(kind) {}

private:
    InputType m_kind;
    Engine::Vec3 m_movementInput{};
    bool m_isMovementControlActive = false;
    SimpleEvent m_movementInputActivated;
};

class KeyboardControl final : public DeviceControl {
public:
    KeyboardControl() : DeviceControl(InputType::Keyboard) {}
};

class GamepadControl final : public DeviceControl {
public:
    GamepadControl() : DeviceControl(InputType::Gamepad) {}

    static bool WasButtonPressedThisFrame(GamepadButtonType /*button*/) { return false; }
};

}  // namespace Corvane
