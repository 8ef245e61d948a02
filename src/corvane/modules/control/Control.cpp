/*
 * Keeps the input type, the current control and the gamepad's data in per-run state, and tells
 * subscribers when the type changes. The type is stored first; the matching device control is then
 * added to the initialiser's object and registers itself through `SetControl`.
 */
#include "corvane/modules/control/Control.h"

#include "corvane/modules/control/DeviceControls.h"
#include "engine/core/PerRun.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    InputType inputType = InputType::Keyboard;
    Ref<IControlBehavior> currentControl;
    std::optional<GamepadData> gamepadData;
    Signal<InputType> inputChanged;
};

// The chosen type must already be stored, since a device control disables itself if its kind
// differs. For `UIJoystick` nothing is added.
void AddDeviceControl(SceneObject& host) {
    if (Control::InputType() == InputType::Keyboard) host.Add<KeyboardControl>().Initialise();
    if (Control::InputType() == InputType::Gamepad) host.Add<GamepadControl>().Initialise();
}

}  // namespace

void Control::Initialise(Corvane::InputType inputType, std::optional<Corvane::GamepadData> gamepadData) {
    auto& statics = PerRun<Statics>();
    statics.inputType = inputType;
    statics.gamepadData = std::move(gamepadData);
    // Builds the icon lookup in the stored data, which is what `GamepadData` hands out.
    if (statics.gamepadData) statics.gamepadData->Initialise();
}

InputType Control::InputType() { return PerRun<Statics>().inputType; }
Ref<IControlBehavior> Control::CurrentControl() { return PerRun<Statics>().currentControl; }
const std::optional<GamepadData>& Control::GamepadData() { return PerRun<Statics>().gamepadData; }
Signal<InputType>& Control::OnInputChanged() { return PerRun<Statics>().inputChanged; }
void Control::SetControl(Ref<IControlBehavior> control) { PerRun<Statics>().currentControl = control; }

void Control::ChangeInputType(Corvane::InputType inputType) {
    PerRun<Statics>().inputType = inputType;
    if (const auto component = CurrentControl().As<Component>()) component->Destroy();
    if (const auto initialiser = Initialiser::Current()) AddDeviceControl(initialiser->Object());
    // Raised last, so that subscribers already find the new type and, for a keyboard or gamepad,
    // the new control.
    OnInputChanged()(inputType);
}

void Control::EnableMovementControl() {
    if (const auto control = CurrentControl()) control->EnableMovementControl();
}

void Control::DisableMovementControl() {
    if (const auto control = CurrentControl()) control->DisableMovementControl();
}

void ControlInitModule::CreateComponent(Initialiser& initialiser) {
    // Automatic selection replaces the configured type with `UIJoystick`, so no device control is
    // added below.
    if (selectAutomatically) inputType = ControlUtils::GetCurrentInputType();
    Control::Initialise(inputType, gamepadData);
    AddDeviceControl(initialiser.Object());
}

}  // namespace Corvane
