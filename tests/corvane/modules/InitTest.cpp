/*
 * Checks that started modules live on across scenes, that stored settings win and that one line
 * shows the latest message. Start loads a scene with an initialiser; the tests then act through
 * static calls and let time run.
 */
#include "corvane/modules/ModulesTest.h"
#include "corvane/modules/init/FloatingMessage.h"
#include "corvane/modules/init/PrefsSettings.h"
#include "corvane/tween/Tween.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"

using namespace Corvane;
using namespace Engine;

namespace {

using InitTest = ModulesTest;

TEST_F(InitTest, TheModulesStartOnceAndOutliveTheirScene) {
    const ObjectRef host = Start([](Initialiser&) {});
    bool called = false;
    Tween::DelayedCall(1, [&] { called = true; });

    // Loading the scene again builds another initialiser, but the first host has to stay the sole
    // root.
    Scenes::Load("Init");
    Run(1.5F);
    EXPECT_TRUE(called);
    EXPECT_THAT(Scenes::Roots(), ::testing::ElementsAre(host));
}

TEST_F(InitTest, AStoredSettingWinsOverItsStartingValue) {
    PrefsSettings::SetFloat(PrefsSettings::Key::Volume, 0.25F);
    Start([](Initialiser& initialiser) {
        initialiser.AddModule<PrefsInitModule>().prefsSettings = {.vibration = false, .volume = 0.5F};
    });
    // Nothing is stored for vibration, so its starting value holds.
    EXPECT_FALSE(PrefsSettings::GetBool(PrefsSettings::Key::Vibration));
    EXPECT_EQ(PrefsSettings::GetFloat(PrefsSettings::Key::Volume), 0.25F);
}

TEST_F(InitTest, AFloatingMessageReplacesTheOneBeforeIt) {
    const Template canvas{"Messages", [](SceneObject& root) {
                              root.SetLocalPosition({5, 5, 5});
                              root.Add<FloatingMessage>().messageText = root.AddChild("Line").Add<Text>();
                          }};
    const SceneObject& host =
        Start([=](Initialiser& initialiser) { initialiser.AddModule<FloatingMessageInitModule>().canvas = canvas; });
    const Text& line = *host.GetInChildren<Text>();
    // The canvas was built at 5, 5, 5 and is moved to the origin of its host.
    EXPECT_TRUE(Near(host.Child(0).LocalPosition(), {}));
    EXPECT_FALSE(line.IsEnabled());

    FloatingMessage::ShowMessage("One", 1);
    FloatingMessage::ShowMessage("Two", 2);
    // The first message was due to end after 1 s; its timer must not hide the second, which has
    // until 2 s.
    Run(1.5F);
    EXPECT_TRUE(line.IsEnabled() && line.GetText() == "Two");
    Run(1);
    EXPECT_FALSE(line.IsEnabled());
}

}  // namespace
