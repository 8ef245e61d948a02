/*
 * Shows a gamepad button's icon on a UI button while the gamepad is the input type and the button
 * is in focus, and can make that icon pulse. Creation, focus changes and input changes all go
 * through `OnInputChanged`, which decides whether the icon shows. The active tags are one set of
 * flags for the whole run, shared by all these buttons and changed by clicks.
 */
#include "corvane/modules/control/UIGamepadButton.h"

#include "corvane/tween/TransformTweenCases.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    UIGamepadButtonTag activeTags = UIGamepadButtonTag::MainMenu;
};

constexpr float LeastScale = 0.9F;
constexpr float GreatestScale = 1.2F;
constexpr float PulseSeconds = 1;
constexpr float ReturnSeconds = 0.2F;

}  // namespace

UIGamepadButtonTag UIGamepadButton::ActiveButtonTags() { return PerRun<Statics>().activeTags; }
void UIGamepadButton::EnableTag(UIGamepadButtonTag tags) { PerRun<Statics>().activeTags = ActiveButtonTags() | tags; }

void UIGamepadButton::DisableTag(UIGamepadButtonTag tags) {
    // With `MainMenu` and `Game` active, 2 + 16 = 18, disabling `MainMenu` leaves 16; tags that
    // were not active make no difference.
    const unsigned left = static_cast<unsigned>(ActiveButtonTags()) & ~static_cast<unsigned>(tags);
    PerRun<Statics>().activeTags = UIGamepadButtonTag{left};
}

void UIGamepadButton::OnCreate() {
    button = Object().Get<Button>();
    // The signal reports only later changes, so the present type is applied by hand.
    OnInputChanged(Control::InputType());
    Control::OnInputChanged().Add(Bind<&UIGamepadButton::OnInputChanged>(this));
    button->onClick.Add(Bind<&UIGamepadButton::OnButtonClick>(this));
}

void UIGamepadButton::SetFocus(bool focus) {
    isInFocus = focus;
    OnInputChanged(Control::InputType());
}

void UIGamepadButton::OnInputChanged(InputType inputType) {
    const bool shown = inputType == InputType::Gamepad && isInFocus;
    gamepadButtonIcon->SetEnabled(shown);
    // Without gamepad data the icon keeps the sprite it has.
    if (shown && Control::GamepadData()) gamepadButtonIcon->sprite = Control::GamepadData()->GetButtonIcon(buttonType);
}

void UIGamepadButton::OnButtonClick() const {
    if (Control::InputType() == InputType::Gamepad) return;
    // Disabling comes first, so a tag in both sets ends up active.
    DisableTag(buttonsToDisable);
    EnableTag(buttonsToEnable);
}

void UIGamepadButton::StartHighlight() {
    if (isHighlightActive) return;
    isHighlightActive = true;
    // A return still under way would compete with the pulse for the icon's scale.
    TweenExtensions::KillActive(returnCase);
    PingPong();
}

// Each pulse starts the next on completion and replaces the handle, so `StopHighLight` has the
// running one to kill.
void UIGamepadButton::PingPong() {
    highlightScaleCase =
        TransformTweenCases::DOPingPongScale(gamepadButtonIcon->Object(), LeastScale, GreatestScale, PulseSeconds,
                                             Ease::Type::SineInOut, Ease::Type::SineInOut)
            .OnComplete(Bind<&UIGamepadButton::PingPong>(this));
}

void UIGamepadButton::StopHighLight() {
    if (!isHighlightActive) return;
    isHighlightActive = false;
    TweenExtensions::KillActive(highlightScaleCase);
    // The pulse may be cut off anywhere in its range, so the icon is eased back to its normal
    // scale.
    returnCase = TransformTweenCases::DOScale(gamepadButtonIcon->Object(), Vec3{1}, ReturnSeconds)
                     .SetEasing(Ease::Type::SineOut);
}

}  // namespace Corvane
