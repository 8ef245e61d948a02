/*
 * Plays a window's clock forward by hand and checks which frames the pacer lets run and how long
 * each is said to last. The fixture's clock calls back for each frame, and the callback passes the
 * length on to the engine and steps it. The engine's own times can therefore be compared with the
 * time that went by.
 */
#include <vector>

#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/WindowClock.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class FramePacerTest : public EngineTest {
protected:
    WindowClock window{[this](float seconds) {
        frameSeconds = seconds;
        Step();
    }};
};

TEST_F(FramePacerTest, NoFrameRunsWhileTheGameIsAwayAndTheFirstOneBackIsAnOrdinaryFrame) {
    using enum Absence;
    struct Change {
        Absence absence;
        bool away;
    };
    // Two seconds pass after each change but the last.
    const std::vector<std::vector<Change>> cases{
        {{WindowUnseen, true}, {WindowUnseen, false}},
        {{Background, true}, {Background, false}},
        {{WindowUnseen, true}, {WindowUnseen, true}, {WindowUnseen, false}},
        {{WindowUnseen, true}, {Background, true}, {WindowUnseen, false}, {Background, false}},
        {{Background, true}, {WindowUnseen, true}, {Background, false}, {WindowUnseen, false}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        window.Pass(1s);
        const std::uint64_t frames = Time::FrameCount();
        const double realNow = Time::RealNow();
        const double now = Time::Now();
        const double date = Time::UnixNow();

        const std::vector<Change>& changes = cases[i];
        // Stops before the last change, which ends the absence. In the cases with two kinds of
        // absence, one ending must not start frames while the other lasts, and a repeated one
        // needs no second ending.
        for (std::size_t c = 0; c + 1 < changes.size(); ++c) {
            window.SetAway(changes[c].absence, changes[c].away);
            EXPECT_EQ(window.Pass(2s), 0);
        }
        EXPECT_EQ(Time::FrameCount(), frames);
        EXPECT_EQ(Time::RealNow(), realNow);

        window.SetAway(changes.back().absence, changes.back().away);
        // One millisecond is enough for a frame on return, yet it counts as a full sixtieth of a
        // second.
        EXPECT_EQ(window.Pass(1ms), 1);
        EXPECT_FLOAT_EQ(Time::RealDelta(), 1.0F / 60);
        EXPECT_NEAR(Time::RealNow() - realNow, 1.0 / 60, 1e-6);
        EXPECT_NEAR(Time::Now() - now, 1.0 / 60, 1e-6);
        // The calendar clock does go on: four changes make three waits, so 6 seconds.
        const double away = 2.0 * static_cast<double>(changes.size() - 1);
        EXPECT_NEAR(Time::UnixNow() - date, away + 1.0 / 60, 1e-6);
        EXPECT_NEAR(window.Pass(1s), 60, 1);
    }
}

TEST_F(FramePacerTest, ASlowFrameCountsWholeAndTheNextIsNotCutShortToMakeUpForIt) {
    FramePacer& pacer = window.pacer;
    WindowClock::Clock::time_point due = pacer.NextFrame(60, window.now);
    EXPECT_FLOAT_EQ(*pacer.FrameSeconds(), 1.0F / 60);
    // The call comes 300 ms after the time asked for, and all of it is reported. The next comes
    // exactly when due and must get its full sixtieth.
    due = pacer.NextFrame(60, due + 300ms);
    EXPECT_FLOAT_EQ(*pacer.FrameSeconds(), 0.3F);
    pacer.NextFrame(60, due);
    EXPECT_FLOAT_EQ(*pacer.FrameSeconds(), 1.0F / 60);
}

}  // namespace
