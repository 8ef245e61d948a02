/*
 * Checks the saved play time and the frame counter against frames of chosen length. Each test adds
 * the component to a scene object, sets frameSeconds or the time scale, and runs frames. Play time
 * adds up real seconds, while game time decides when the total is saved.
 */
#include "engine/core/Time.h"
#include "game/data/FpsText.h"
#include "game/data/GameData.h"
#include "game/data/TimeHandler.h"
#include "support/EngineTest.h"
#include "support/WindowClock.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using ClocksTest = EngineTest;

TEST_F(ClocksTest, PlayTimeCountsRealMinutesButIsSavedByGameTime) {
    GameData::SavePlayTime(10);
    SceneObject::Create("Clock").Add<TimeHandler>();
    Run(61);
    EXPECT_EQ(GameData::PlayTime(), 11);

    Time::SetScale(0);
    Run(5 * 60);
    EXPECT_EQ(GameData::PlayTime(), 11);
    Time::SetScale(3);
    // 21 seconds at triple speed are 63 of game time, enough for the next save. It then holds all
    // the real time: 61 + 300 + 21 = 382 seconds, six whole minutes on top of 10.
    Run(21);
    EXPECT_EQ(GameData::PlayTime(), 16);
}

TEST_F(ClocksTest, SlowFramesCountWholeForPlayTimeAndTheFrameCounter) {
    GameData::SavePlayTime(10);
    SceneObject::Create("Clock").Add<TimeHandler>();
    const FpsText& counter = SceneObject::Create("Counter").Add<FpsText>();
    frameSeconds = 0.2F;
    Run(120);
    EXPECT_EQ(GameData::PlayTime(), 12);
    EXPECT_NEAR(counter.CurFps(), 5, 0.01F);
}

TEST_F(ClocksTest, PlayTimeLeavesOutTheTimeThatTheGameWasAway) {
    GameData::SavePlayTime(10);
    SceneObject::Create("Clock").Add<TimeHandler>();
    // Passes each frame length from the window's clock on to the engine.
    WindowClock window([this](float seconds) {
        frameSeconds = seconds;
        Step();
    });
    window.Pass(30s);
    window.SetAway(Absence::Background, true);
    window.Pass(5min);
    window.SetAway(Absence::Background, false);
    // 30 + 31 seconds make one minute; counting the absence would give 16.
    window.Pass(31s);
    EXPECT_EQ(GameData::PlayTime(), 11);
}

TEST_F(ClocksTest, TheFrameCounterIgnoresPausesAndFramesThatTookNoTime) {
    const FpsText& counter = SceneObject::Create("Counter").Add<FpsText>();
    Time::SetScale(0);
    frameSeconds = 0;
    // Three frames of no length would raise the average above 25 if they were counted.
    Step(3);
    frameSeconds = 1.0F / 25;
    Run(1.2F);
    EXPECT_NEAR(counter.CurFps(), 25, 0.01F);
}

}  // namespace
