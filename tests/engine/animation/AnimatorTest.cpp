/*
 * Drives an Animator through triggers and frames of chosen length, then checks the events it
 * raised and where it left the arm. The fixture's listener appends each event name to one list, so
 * the order and number of events can be compared across clips. Triggers wait for the next frame,
 * which is why the tests step after setting them.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        arm.SetLocalPosition({1, 0, 0});
        // Walk has no tracks to take a length from, so it states its seconds. Reveal answers to
        // "show", not to its own name, and has no next clip, so it holds its end.
        animator.clips = {
            {.name = "Idle", .tracks = {Track::Scale(arm, Pulse(1, 2, 1))}, .loop = true},
            {.name = "Walk", .events = {{0.05F, "Step"}}, .loop = true, .seconds = 0.1F},
            {.name = "Shoot",
             .tracks = {Track::Move(arm, Axis::Up, Ramp(0, 4, 0.4F))},
             .events = {{0, "Draw"}, {0.2F, "Loose"}, {0.4F, "End"}},
             .next = "Idle"},
            {.name = "Reveal", .tracks = {Track::Move(arm, Axis::Up, Ramp(0, 3, 1.5F))}, .trigger = "show"},
        };
        animator.Events.Add([this](std::string_view name) { events.emplace_back(name); });
    }

    SceneObject& unit = SceneObject::Create("Unit");
    SceneObject& arm = unit.AddChild("Arm");
    Animator& animator = unit.Add<Animator>();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, APlayRaisesEachEventOnceAtAnyFrameTimeAndSpeed) {
    for (const float frame : {1.0F / 144, 1.0F / 30, 0.1F}) {
        // At speed 40 a frame of 0.1 s covers 4 s of clip time, ten times the length of Shoot, and
        // each event must still come exactly once.
        for (const float speed : {0.5F, 1.0F, 40.0F}) {
            frameSeconds = frame;
            events.clear();
            animator.SetSpeed(speed);
            animator.SetTrigger("Shoot");
            Run(1);
            EXPECT_THAT(events, ElementsAre("Draw", "Loose", "End")) << frame << " s, speed " << speed;
            EXPECT_EQ(animator.CurrentClip(), "Idle");
            // Idle has no track that moves the arm, so leaving Shoot has to put it back.
            EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0, 0}));
        }
    }
}

TEST_F(AnimatorTest, APlayThatIsCutShortStillRaisesItsEvents) {
    animator.SetTrigger("Shoot");
    Step();
    animator.SetTrigger("Shoot");
    animator.SetTrigger("Shoot");
    Step();
    // Both triggers set in one frame count: the first play is cut after "Draw" and the second
    // before it gets a frame, yet each raises what it still owed. The third has only begun.
    EXPECT_THAT(events, ElementsAre("Draw", "Loose", "End", "Draw", "Loose", "End", "Draw"));
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsOnEveryLapOfALongFrame) {
    frameSeconds = 0.1F;
    // One frame covers 0.52 s, or 5.2 laps of 0.1 s, with events at 0.05, 0.15, 0.25, 0.35 and
    // 0.45. Leaving the loop does not raise the event of the unfinished sixth lap.
    animator.SetSpeed(5.2F);
    animator.SetTrigger("Walk");
    Step();
    animator.SetTrigger("Idle");
    Step();
    EXPECT_EQ(events.size(), 5U);
}

TEST_F(AnimatorTest, TriggersAreNamedApartFromClipsAndCanBeTakenBack) {
    EXPECT_FLOAT_EQ(animator.ClipLength("Reveal"), 1.5F);
    EXPECT_EQ(animator.ClipLength("show"), 0);

    animator.SetTrigger("Shoot");
    animator.SetTrigger("show");
    animator.ResetTrigger("Shoot");
    EXPECT_TRUE(animator.IsTriggerSet("show"));
    Run(2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(animator.IsTriggerSet("show"));
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 3, 0}));
}

TEST_F(AnimatorTest, ItStandsStillWhileDisabledOrPausedUnlessItRunsInRealTime) {
    frameSeconds = 0.1F;
    animator.SetTrigger("show");
    Step();
    animator.SetEnabled(false);
    Step(3);
    animator.SetEnabled(true);
    Time::SetScale(0);
    Step(3);
    // Only the first frame counted: 3 * 0.1 / 1.5 = 0.2.
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0.2F, 0}));

    animator.realTime = true;
    Step();
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0.4F, 0}));
}

TEST_F(AnimatorTest, AListenerMaySwitchTheUnitOffWhichRewindsIt) {
    animator.startClip = "Idle";
    // The switch-off happens inside the animator's own event call. Unlike a play cut short by a
    // trigger, this one drops its remaining "End", and enabling the unit again begins at
    // startClip.
    animator.Events.Add([this](std::string_view name) { unit.SetActive(name != "Loose"); });
    animator.SetTrigger("Shoot");
    Run(1);
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0, 0}));

    unit.SetActive(true);
    Run(1);
    EXPECT_THAT(events, ElementsAre("Draw", "Loose"));
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

}  // namespace
