/*
 * Checks the loading screen from its first task to its removal. Tasks run one after another, then
 * the scene loads, then the screen waits for its minimum time or, in manual mode, for
 * MarkAsReadyToHide; after the callback it fades out. An Errand ends when the test completes it,
 * which leaves time to look in between. StartScreen has to run first, as it finds the screen that
 * the module has built.
 */
#include "corvane/modules/ModulesTest.h"
#include "corvane/modules/loading/GameLoading.h"
#include "corvane/modules/loading/LoadingGraphics.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Corvane;
using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Errand : LoadingTask {
    void Activate() override {
        isActive = true;
        ++activations;
    }
    int activations = 0;
};

void BuildScreen(SceneObject& root) {
    auto& graphics = root.Add<LoadingGraphics>();
    graphics.canvasScaler = root.Add<CanvasScaler>();
    graphics.loadingCamera = root.AddChild("Camera").Add<Camera>();
    graphics.backgroundImage = root.AddChild("Background").Add<Image>();
    graphics.loadingText = root.AddChild("Message").Add<Text>();
}

class LoadingTest : public ModulesTest {
protected:
    void StartScreen(bool manual) {
        Start([=](Initialiser& initialiser) {
            auto& module = initialiser.AddModule<GameLoadingInitModule>();
            module.manualControlMode = manual;
            module.loadingCanvasObject = {"Loading", BuildScreen};
        });
        screen = Scenes::FindFirst<LoadingGraphics>();
    }

    static void RegisterNextScene() {
        Scenes::Register({.name = "Next", .build = [](SceneObject&) {}});
    }

    static Errand& AddErrand() {
        auto errand = std::make_unique<Errand>();
        // The reference stays usable after the move, which passes on the pointer and leaves the
        // object where it is.
        Errand& added = *errand;
        GameLoading::AddTask(std::move(errand));
        return added;
    }

    Ref<LoadingGraphics> screen;
    bool loaded = false;
    const SimpleCallback onLoaded = [this] { loaded = true; };
};

TEST_F(LoadingTest, TasksThenTheSceneThenTheMinimumTimeThenTheFadeAlsoWhilePaused) {
    StartScreen(false);
    RegisterNextScene();
    // Loading has to run on unscaled time, or a paused game would stay on this screen.
    Time::SetScale(0);
    EXPECT_EQ(screen->loadingText->GetText(), "Loading..");
    Errand& first = AddErrand();
    Errand& second = AddErrand();

    GameLoading::LoadGameScene(onLoaded);
    GameLoading::SetLoadingMessage("Packing");
    Run(0.5F);
    EXPECT_EQ(std::pair(first.activations, second.activations), std::pair(1, 0));
    EXPECT_EQ(screen->loadingText->GetText(), "Packing");
    first.CompleteTask();
    Run(0.5F);
    // One task is still open, so the scene has not been loaded.
    EXPECT_EQ(Scenes::ActiveName(), "Init");
    second.CompleteTask();
    // 1.875 s after the start the scene is there, but the minimum time is not over.
    Run(0.875F);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_FALSE(loaded);

    Run(0.5F);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(screen->loadingText->GetText(), "Done");
    EXPECT_LT(screen->backgroundImage->colour.a, 0.7F);
    Run(0.5F);
    EXPECT_FALSE(screen);
}

TEST_F(LoadingTest, ManualControlWaitsAndRemindsOnce) {
    StartScreen(true);
    RegisterNextScene();
    GameLoading::MarkAsReadyToHide();  // Too early to count.
    GameLoading::LoadGameScene(onLoaded);
    Run(11);
    EXPECT_TRUE(TakeErrors().empty());
    // This makes 31 s in all: the reminder comes after more than 11 s and is not repeated.
    Run(20);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("forget to call MarkAsReadyToHide")));
    EXPECT_FALSE(loaded);

    GameLoading::MarkAsReadyToHide();
    Step(2);
    EXPECT_TRUE(loaded);
}

TEST_F(LoadingTest, AMissingSceneIsAnErrorButTheScreenStillGoes) {
    StartScreen(false);
    // Next was not registered here, so there is no scene to load.
    GameLoading::LoadGameScene(onLoaded);
    Run(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Loading]: First scene is missing!"));
    EXPECT_TRUE(loaded && !screen);
}

TEST_F(LoadingTest, ASimpleLoadOnlyRunsTheTasks) {
    StartScreen(false);
    RegisterNextScene();
    Errand& errand = AddErrand();
    GameLoading::SimpleLoad(onLoaded);
    Run(1);
    EXPECT_FALSE(loaded);
    errand.CompleteTask();
    Run(1);
    EXPECT_TRUE(loaded && !screen);
    // A scene is registered, yet SimpleLoad leaves the current one active.
    EXPECT_EQ(Scenes::ActiveName(), "Init");
}

}  // namespace
