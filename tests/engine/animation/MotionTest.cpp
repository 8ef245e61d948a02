/*
 * Runs motions frame by frame and checks the values they pass through, the order of their
 * callbacks and the ways they can end early. A frame is 1/16 s, which a float holds exactly, so
 * end points can be compared without a tolerance. The Motion that a start returns is a handle,
 * used to ask whether it still runs or to kill it.
 */
#include <gmock/gmock.h>

#include "engine/animation/Motion.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class MotionTest : public EngineTest {
protected:
    MotionTest() { frameSeconds = 1.0F / 16; }

    SceneObject& object = SceneObject::Create("Object");
    RectTransform& rectangle = object.Add<RectTransform>();
};

TEST_F(MotionTest, AValueWaitsForItsDelayAndEndsExactly) {
    std::vector<std::string> calls;
    const Motion motion = Motion::Value(rectangle, 2, 4, 0.125F, [&](float v) { calls.push_back(Fmt("{}", v)); },
                                        {.easing = Easing::Linear,
                                         .delay = 0.25F,
                                         .onStart = [&] { calls.emplace_back("start"); },
                                         .onComplete = [&] { calls.emplace_back("end"); }});
    // Three frames make 0.1875 s, short of the delay. The fourth reaches 0.25 s and reports the
    // start value, and the next two report 3 and 4.
    Step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(motion.IsActive());
    Step(10);
    EXPECT_THAT(calls, ::testing::ElementsAre("start", "2", "3", "4", "end"));
    EXPECT_FALSE(motion.IsActive());
}

TEST_F(MotionTest, AJumpArcsAndItsCompletionMayStartAnother) {
    SceneObject& boss = SceneObject::Create("Boss");
    Motion::Jump(boss, {8, 2, 0}, 5, 1, 0.5F, {.easing = Easing::Linear, .onComplete = [&] {
                                                   Motion::Move(boss, {0, 0, 9}, 0.5F);
                                               }});
    Step(4);
    // Half way along, the straight line is at (4, 1) and the arc adds its full height of 5.
    EXPECT_TRUE(Near(boss.Position(), {4, 6, 0}));
    Step(4);
    // The move begun on completion takes no time from the landing frame, so the boss is seen
    // exactly on its target first.
    EXPECT_EQ(boss.Position(), Vec3(8, 2, 0));
    Step(8);
    EXPECT_EQ(boss.Position(), Vec3(0, 0, 9));
}

TEST_F(MotionTest, ItEndsWhereItIsWhenKilledOrWhenItsOwnerIsSwitchedOff) {
    // Switching off the rectangle comes last because nothing enables it again for a later round.
    const std::vector<std::function<void(Motion)>> endings{
        [](Motion motion) { motion.Kill(); },
        [&](Motion) { object.SetActive(false), object.SetActive(true); },
        [&](Motion) { rectangle.SetEnabled(false); },
    };
    for (const auto& end : endings) {
        rectangle.SetAnchoredPosition({3, 0});
        const Motion motion =
            Motion::AnchoredY(rectangle, 16, 1, {.easing = Easing::Linear, .onComplete = [] { ADD_FAILURE(); }});
        Step(4);
        end(motion);
        EXPECT_FALSE(motion.IsActive());
        Run(2);
        // Four of 16 frames give 16 * 4 / 16 = 4. Running on for longer than the motion shows that
        // it neither resumes nor jumps to its end.
        EXPECT_EQ(rectangle.AnchoredPosition(), Vec2(3, 4));
    }
}

}  // namespace
