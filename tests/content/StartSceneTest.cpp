/*
 * Loads the start scene as a launch would and follows its loading bar into the scene after it.
 * Each test prepares saved progress, a publisher or a damaged save first, since the launch acts on
 * what it finds. The tests then read the percentage, the active scene's name, the log and the save
 * notice.
 */
#include "content/Content.h"
#include "engine/core/Scenes.h"
#include "engine/services/Publisher.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/LoadingScene.h"
#include "game/data/FpsText.h"
#include "game/data/GameData.h"
#include "game/data/SaveNotice.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

class StartSceneTest : public EngineTest {
protected:
    void Launch(EBuildType buildType = EBuildType::APK) {
        Content::Install({.buildType = buildType});
        Scenes::Load("Start");
        Step();
    }

    static std::string Percentage() { return Scenes::FindFirst<LoadingScene>()->m_txtSlider->GetText(); }

    /// Runs until the next scene takes over, and returns the last percentage shown.
    std::string FinishLoading() {
        // The label belongs to the start scene, so it is read only while that scene is active. The
        // value kept is that of the last step before the change.
        std::string shown;
        EXPECT_TRUE(RunUntil([&] {
            if (Scenes::ActiveName() != "Start") return true;
            shown = Percentage();
            return false;
        }));
        return shown;
    }
};

TEST_F(StartSceneTest, ANewPlayerGoesToBattleAndAnyOtherToTheMenus) {
    Launch();
    EXPECT_EQ(FinishLoading(), "100%");
    EXPECT_EQ(Scenes::ActiveName(), "Game");

    Restart();
    // A finished guide marks the player as no longer new. It has to be set between the restart and
    // the launch, because loading picks the next scene.
    GameData::FinishGuide(GuideType::FirstBuy);
    Launch();
    EXPECT_EQ(FinishLoading(), "100%");
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

TEST_F(StartSceneTest, TheBarWaitsAt96ForThePublisher) {
    auto& publisher = Publisher::Use<RecordingPublisher>(/*ready=*/false);
    Launch();
    // The wait is long enough for the bar to have finished if nothing held it back.
    Run(30);
    EXPECT_EQ(Percentage(), "96%");
    publisher.BecomeReady();
    EXPECT_EQ(FinishLoading(), "100%");
}

TEST_F(StartSceneTest, OnlyATestBuildLogsAndCountsFrames) {
    for (const EBuildType buildType : {EBuildType::APK, EBuildType::Video, EBuildType::Test}) {
        Restart();
        SaveStore::Current().Import({{"Gold", "oops"}});  // Warned of before any component has started.
        Launch(buildType);
        Step();
        // The bad gold value gives every build something to warn of, so an empty log means that
        // logging is off and not that nothing happened.
        EXPECT_EQ(!logLines.empty(), buildType == EBuildType::Test);
        EXPECT_EQ(Scenes::FindFirst<FpsText>()->IsEnabled(), buildType == EBuildType::Test);
    }
}

TEST_F(StartSceneTest, ARecoveryIsToldOfIntoTheNextSceneAndThenNoMore) {
    const TempFolder folder;
    // The damaged file has to be there before the store opens the folder, as opening is what
    // triggers the recovery.
    folder.Write("save.db", "ruined");
    SaveStore::Current().Open(folder.Path());
    Launch();
    FinishLoading();
    Step();

    const Ref<SaveNotice> notice = Scenes::FindFirst<SaveNotice>();
    EXPECT_TRUE(notice->text->IsShown());
    EXPECT_EQ(notice->text->GetText(), SaveStore::Current().Notice());
    EXPECT_FALSE(notice->text->Overflows());
    // The notice has already been up for a step, so running for its full time takes it past its
    // end.
    Run(notice->recoverySeconds);
    EXPECT_FALSE(notice->text->IsShown());
}

}  // namespace
