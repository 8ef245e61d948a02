#pragma once

#include <optional>

#include "corvane/modules/control/GamepadData.h"
#include "corvane/modules/control/IControlBehavior.h"
#include "corvane/modules/init/Initialiser.h"

namespace Corvane {

enum class InputType { Keyboard, UIJoystick, Gamepad };

/// Which kind of input the player uses, and the control that reads it.
class Control {
public:
    using OnInputChangedCallback = Engine::Callback<Corvane::InputType>;

    static void Initialise(Corvane::InputType inputType, std::optional<Corvane::GamepadData> gamepadData);

    static Corvane::InputType InputType();
    static Engine::Ref<IControlBehavior> CurrentControl();
    static const std::optional<Corvane::GamepadData>& GamepadData();
    static Engine::Signal<Corvane::InputType>& OnInputChanged();

    /// An on-screen joystick calls this itself; the module makes the other controls.
    static void SetControl(Engine::Ref<IControlBehavior> control);
    /// Destroys the present control's component.
    static void ChangeInputType(Corvane::InputType inputType);

    // These do nothing while there is no control.
    static void EnableMovementControl();
    static void DisableMovementControl();
};

namespace ControlUtils {

/// The framework is made for touch screens.
inline InputType GetCurrentInputType() { return InputType::UIJoystick; }

}  // namespace ControlUtils

class ControlInitModule : public InitModule {
public:
    bool selectAutomatically = true;
    InputType inputType = InputType::Keyboard;
    std::optional<GamepadData> gamepadData;

    ControlInitModule() : InitModule("Control Manager") {}

    void CreateComponent(Initialiser& initialiser) override;
    bool IsJoystickCondition() const { return selectAutomatically || inputType == InputType::UIJoystick; }
};

}  // namespace Corvane
