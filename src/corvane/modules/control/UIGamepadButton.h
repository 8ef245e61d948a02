#pragma once

#include "corvane/modules/control/Control.h"
#include "corvane/tween/TweenCase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Corvane {

/// Groups of buttons, as flags.
enum class UIGamepadButtonTag : unsigned {
    None = 0,
    Settings = 1,
    MainMenu = 2,
    Weapons = 4,
    Characters = 8,
    Game = 16,
    Pause = 32,
    Complete = 64,
    CharacterSuggestion = 128,
    GameOver = 256,
};

constexpr UIGamepadButtonTag operator|(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return UIGamepadButtonTag{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

/// Shows which gamepad button stands for the `Button` on its object.
class UIGamepadButton : public Engine::Component {
public:
    GamepadButtonType buttonType = GamepadButtonType::A;
    UIGamepadButtonTag buttonTag = UIGamepadButtonTag::None;
    // The groups that a click switches off, and then on.
    UIGamepadButtonTag buttonsToDisable = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToEnable = UIGamepadButtonTag::None;
    bool isInFocus = true;
    Engine::Ref<Engine::Image> gamepadButtonIcon;

    static UIGamepadButtonTag ActiveButtonTags();
    static void EnableTag(UIGamepadButtonTag tags);
    static void DisableTag(UIGamepadButtonTag tags);
    static void DisableAllTags() { DisableTag(ActiveButtonTags()); }

    void SetFocus(bool focus);
    /// Makes the icon pulse until `StopHighLight`.
    void StartHighlight();
    void StopHighLight();

private:
    void OnCreate() override;

    void OnInputChanged(InputType inputType);
    void OnButtonClick() const;
    void PingPong();

    Engine::Ref<Engine::Button> button;
    TweenHandle highlightScaleCase;
    TweenHandle returnCase;
    bool isHighlightActive = false;
};

}  // namespace Corvane
