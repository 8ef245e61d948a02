/*
 * Checks which control the chosen input type puts on the initialiser's object and how button hints
 * follow that choice. StartWith configures the control module, AddButton builds a hint with its
 * icon, and Control holds the current type for both. A change of type swaps the control and makes
 * the hints show or hide their icons.
 */
#include "corvane/modules/ModulesTest.h"
#include "corvane/modules/control/DeviceControls.h"
#include "corvane/modules/control/UIGamepadButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Corvane;
using namespace Engine;

namespace {

class ControlTest : public ModulesTest {
protected:
    SceneObject& StartWith(InputType type, bool automatically = false) {
        return Start([=](Initialiser& initialiser) {
            auto& module = initialiser.AddModule<ControlInitModule>();
            module.selectAutomatically = automatically;
            module.inputType = type;
            // Of two entries for one button, the first supplies the icon.
            module.gamepadData.emplace().data = {{GamepadButtonType::A, Sprite("first")},
                                                 {GamepadButtonType::A, Sprite("repeated")}};
        });
    }

    static UIGamepadButton& AddButton(GamepadButtonType type) {
        const Template button{"Button", [type](SceneObject& root) {
                                  root.Add<Button>();
                                  auto& hint = root.Add<UIGamepadButton>();
                                  hint.buttonType = type;
                                  hint.gamepadButtonIcon = root.AddChild("Icon").Add<Image>();
                              }};
        return *button.Instantiate().Get<UIGamepadButton>();
    }
};

TEST_F(ControlTest, AutomaticSelectionLeavesTheControlToTheJoystick) {
    SceneObject& host = StartWith(InputType::Gamepad, true);
    // Automatic selection overrides the Gamepad passed above.
    EXPECT_EQ(Control::InputType(), InputType::UIJoystick);
    EXPECT_FALSE(host.Get<IControlBehavior>());

    auto& keyboard = host.Add<KeyboardControl>();
    // The keyboard is not the chosen input, so this control is switched off, and enabling movement
    // does not reach it.
    keyboard.Initialise();
    Control::EnableMovementControl();
    EXPECT_FALSE(keyboard.IsEnabled() || keyboard.IsMovementControlActive());
}

TEST_F(ControlTest, ChangingTheInputReplacesTheControlAndShowsTheHints) {
    const SceneObject& host = StartWith(InputType::Keyboard);
    const auto keyboard = host.Get<KeyboardControl>();
    EXPECT_TRUE(keyboard->IsMovementControlActive());
    UIGamepadButton& listed = AddButton(GamepadButtonType::A);
    const UIGamepadButton& unlisted = AddButton(GamepadButtonType::Start);
    EXPECT_FALSE(listed.gamepadButtonIcon->IsEnabled());

    Control::ChangeInputType(InputType::Gamepad);
    // By the end of this frame the old control is gone and the reference to it has turned empty.
    Step();
    EXPECT_FALSE(keyboard);
    Control::DisableMovementControl();
    EXPECT_FALSE(host.Get<GamepadControl>()->IsMovementControlActive());
    EXPECT_TRUE(listed.gamepadButtonIcon->IsEnabled());
    EXPECT_EQ(listed.gamepadButtonIcon->sprite.Name(), "first");
    // The gamepad data has no entry for Start.
    EXPECT_FALSE(unlisted.gamepadButtonIcon->sprite);

    listed.SetFocus(false);
    EXPECT_FALSE(listed.gamepadButtonIcon->IsEnabled());
}

TEST_F(ControlTest, AClickSwitchesTagsUnlessAGamepadIsUsed) {
    using enum UIGamepadButtonTag;
    StartWith(InputType::Gamepad);
    UIGamepadButton& hint = AddButton(GamepadButtonType::A);
    hint.buttonsToDisable = MainMenu | Game;
    hint.buttonsToEnable = Game | Pause;

    hint.Object().Get<Button>()->onClick();
    // With the gamepad in use the click changes nothing; MainMenu was active from the start.
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), MainMenu);
    Control::ChangeInputType(InputType::UIJoystick);
    hint.Object().Get<Button>()->onClick();
    // Disabling comes first: MainMenu and Game go, then Game and Pause come. The other way round,
    // Game would be lost.
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Game | Pause);
}

TEST_F(ControlTest, TheHighlightPulsesUntilOneStopEndsIt) {
    StartWith(InputType::Gamepad);
    UIGamepadButton& hint = AddButton(GamepadButtonType::A);
    const SceneObject& icon = hint.gamepadButtonIcon->Object();
    hint.StartHighlight();
    // The second start must not add a pulse that a single stop would leave running.
    hint.StartHighlight();
    Run(3);
    EXPECT_TRUE(RunUntil([&] { return icon.LocalScale().x > 1.19F; }, 1.5F));
    EXPECT_TRUE(RunUntil([&] { return icon.LocalScale().x < 0.92F; }, 1.5F));

    hint.StopHighLight();
    // Gives the icon time to return to scale 1, which it must then hold for two seconds.
    Run(0.25F);
    EXPECT_FALSE(RunUntil([&] { return icon.LocalScale() != Vec3{1}; }, 2));
}

}  // namespace
