/*
 * Checks when a routine goes on after its wait and what ends it, by starting routines on a
 * component and counting frames. The routines add a text to notes as they get past a wait, Step
 * passes frames, and the order of the notes is the order in which the routines went on. Frame
 * counts rest on sixty frames a second, so a wait of 0.1 s takes six frames; one test sets
 * frameSeconds to try longer ones.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Runner : public Component {};

class RoutineTest : public EngineTest {
protected:
    // The wait and the text are taken by value because a coroutine keeps its parameters in its own
    // frame; references to a caller's temporaries would dangle after the first suspension.
    template <class Awaited>
    Routine NoteAfter(Awaited wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    Runner& runner = SceneObject::Create("Runner").Add<Runner>();
    std::vector<std::string> notes;
};

TEST_F(RoutineTest, ScaledWaitsStopWithTheGameAndOthersDoNot) {
    bool open = false;
    Time::SetScale(0);
    runner.StartRoutine(NoteAfter(Seconds(0.5F), "scaled"));
    runner.StartRoutine(NoteAfter(RealSeconds(0.5F), "real"));
    runner.StartRoutine(NoteAfter(Until([&] { return open; }), "condition"));

    // At scale 0 the scaled wait makes no progress, while the real one needs 30 frames for its 0.5
    // s. Later, at scale 2, a frame adds 2/60 s, so 14 frames give 0.467 s and the 15th completes
    // the scaled wait.
    Step(29);
    EXPECT_THAT(notes, ElementsAre());
    open = true;
    Step();
    EXPECT_THAT(notes, ElementsAre("real", "condition"));

    Time::SetScale(2);
    Step(14);
    EXPECT_EQ(notes.size(), 2U);
    Step();
    EXPECT_EQ(notes.back(), "scaled");
}

TEST_F(RoutineTest, AFrameTooLongForTheGameCountsWholeInRealTime) {
    frameSeconds = 0.25F;
    runner.StartRoutine(NoteAfter(Seconds(1), "scaled"));
    runner.StartRoutine(NoteAfter(RealSeconds(1), "real"));

    // A frame of 0.25 s adds just 0.1 s to game time but counts whole in real time. The scaled
    // second therefore takes ten frames, these four and six more.
    Step(4);
    EXPECT_THAT(notes, ElementsAre("real"));
    EXPECT_DOUBLE_EQ(Time::RealNow(), 1);
    EXPECT_DOUBLE_EQ(Time::UnixNow(), Application::Current().unixStartTime + 1);
    EXPECT_NEAR(Time::Now(), 0.4, 1e-6);
    Step(6);
    EXPECT_THAT(notes, ElementsAre("real", "scaled"));
}

// Routines that end leave gaps that the others close up, and each must keep its own wait on the way.
TEST_F(RoutineTest, WaitsStayWithTheirRoutinesWhenOthersEnd) {
    runner.StartRoutine(NoteAfter(NextFrame(), "first"));
    // The closure is a named local because a coroutine lambda reaches its captures through the
    // closure object, which must still exist when the routine resumes.
    const auto twoWaits = [this]() -> Routine {
        co_await Seconds(0.05F);
        co_await Seconds(10);
        notes.emplace_back("long");
    };
    runner.StartRoutine(twoWaits());
    runner.StartRoutine(NoteAfter(Seconds(0.25F), "short"));
    runner.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));

    Step(14);
    EXPECT_THAT(notes, ElementsAre("first", "end of frame"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("first", "end of frame", "short"));
    Step(60);
    EXPECT_EQ(notes.size(), 3U);
}

// Gaps are closed only once there are enough of them, so ended routines stand between live ones for a while.
TEST_F(RoutineTest, WaitsStayWithTheirRoutinesWhileGapsWaitToBeClosed) {
    for (int i = 1; i <= 8; ++i) {
        runner.StartRoutine(NoteAfter(Seconds(0.1F * static_cast<float>(i)), std::to_string(i)));
    }
    Step(13);  // Routines 1 and 2 have ended; not enough to close their gaps.
    runner.StartRoutine(NoteAfter(Seconds(0.02F), "late"));
    // Routine i is due near frame 6 * i. After 13 + 32 = 45 frames, number 7 (frame 42) has ended
    // and number 8 (frame 48) has not, with a few frames to spare for rounding.
    Step(32);
    EXPECT_THAT(notes, ElementsAre("1", "2", "late", "3", "4", "5", "6", "7"));
    Step(6);
    EXPECT_EQ(notes.back(), "8");
}

Routine Nothing() { co_return; }

TEST_F(RoutineTest, EveryWaitInALoopTakesOneFrameATurn) {
    std::array<int, 4> turns{};
    const auto loop = [](int kind, int* count) -> Routine {
        // The count rises after a finished wait. If a wait that is over at once did not still cost
        // a frame, this endless loop would never leave its first one.
        for (;; ++*count) {
            if (kind == 0) co_await Seconds(0);
            if (kind == 1) co_await Nothing();
            if (kind == 2) co_await EndOfFrame();
            if (kind == 3) co_await Until([] { return true; });
        }
    };
    for (int kind = 0; kind < 4; ++kind) runner.StartRoutine(loop(kind, &turns[kind]));
    Step(5);
    EXPECT_THAT(turns, ElementsAre(5, 5, 5, 5));
}

TEST_F(RoutineTest, ACallerGoesOnInTheFrameInWhichItsCalleeEnds) {
    const auto caller = [this]() -> Routine {
        co_await NoteAfter(Seconds(0.1F), "callee");
        notes.emplace_back("caller");
    };
    const RoutineHandle handle = runner.StartRoutine(caller());
    // The sixth frame completes the callee's 0.1 s, so after five the handle must still be live.
    Step(5);
    EXPECT_TRUE(handle);
    Step();
    EXPECT_THAT(notes, ElementsAre("callee", "caller"));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesForGoodButDisablingDoesNot) {
    runner.StartRoutine(NoteAfter(Seconds(0.1F), "old life"));
    runner.Object().SetActive(false);
    EXPECT_FALSE(runner.StartRoutine(NoteAfter(NextFrame(), "inactive")));
    EXPECT_EQ(TakeErrors().size(), 1U);

    runner.Object().SetActive(true);
    runner.StartRoutine(NoteAfter(Seconds(0.1F), "disabled"));
    runner.SetEnabled(false);
    Run(1);
    EXPECT_THAT(notes, ElementsAre("disabled"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    const std::vector<std::function<void(Runner&)>> ways = {
        [](Runner& self) { self.StopAllRoutines(); },
        [](Runner& self) { self.Object().SetActive(false); },
        [](Runner& self) { self.Object().DestroyNow(); },
    };
    for (const auto& stop : ways) {
        notes.clear();
        auto& self = SceneObject::Create("Quitter").Add<Runner>();
        const auto routine = [&]() -> Routine {
            // Destroying a coroutine that is not suspended is undefined, so a stop must leave the
            // frame alive until the next co_await. This local would be gone if it did not.
            const std::string local = "a text that lives in the routine's own frame";
            co_await NextFrame();
            stop(self);
            notes.push_back(local);
            co_await NextFrame();
            notes.emplace_back("too far");
        };
        self.StartRoutine(routine());
        Step(3);
        EXPECT_THAT(notes, ElementsAre("a text that lives in the routine's own frame"));
    }
}

TEST_F(RoutineTest, AFailureEndsItsRoutineAlone) {
    // Dereferencing an empty ObjectRef throws. That happens once in a routine's body and once in a
    // polled condition, and either way costs one error and one routine.
    const ObjectRef missing;
    const auto failing = [&]() -> Routine {
        co_await NextFrame();
        missing->SetActive(true);
    };
    const RoutineHandle inBody = runner.StartRoutine(failing());
    const RoutineHandle inCondition = runner.StartRoutine(NoteAfter(Until([&] { return missing->IsActive(); }), "no"));
    runner.StartRoutine(NoteAfter(NextFrame(), "bystander"));
    Step(3);
    EXPECT_FALSE(inBody);
    EXPECT_FALSE(inCondition);
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_THAT(notes, ElementsAre("bystander"));
}

}  // namespace
