/*
 * Pins down the life of scene objects: the order of their callbacks, when destruction takes
 * effect, and what handles, templates, copies, transforms and scene loads promise. Witness
 * components write their callbacks into a list held by PerRun, and TakeNotes hands that list over
 * and empties it, so a test takes the notes of its setup first and then compares those of the
 * frames it is about. A Witness can also run a reaction from inside a callback, which is how
 * changes in the middle of a frame are tried.
 */
#include <gmock/gmock.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Notes = std::vector<std::string>;

/// Notes each callback as "name callback", then runs the test's reaction to it.
class Witness : public Component {
public:
    std::string reactsTo;
    // Must be set whenever reactsTo names a callback, since calling an empty std::function throws.
    std::function<void()> reaction;

private:
    void Note(std::string_view callback) {
        // The note is written before the reaction runs, so callbacks that the reaction sets off
        // are listed after the one that caused them.
        PerRun<Notes>().push_back(Fmt("{} {}", Object().Name(), callback));
        if (callback == reactsTo) reaction();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneObjectTest : public EngineTest {
protected:
    static Notes TakeNotes() { return std::exchange(PerRun<Notes>(), {}); }

    static Witness& Spawn(std::string name) { return SceneObject::Create(std::move(name)).Add<Witness>(); }
};

TEST_F(SceneObjectTest, HandlesDieWithTheirTargetAndNeverRevive) {
    const Ref<Witness> witness = Spawn("Old");
    const ObjectRef child = witness->Object().AddChild("Child");
    witness->Object().Destroy();
    EXPECT_TRUE(witness && child);

    // Destroy takes effect in the course of the frame, so the handles hold until this Step. The
    // new objects may then take over the freed places, and an old handle must not mistake one of
    // them for its target.
    Step();
    for (int i = 0; i < 8; ++i) Spawn("Takes a freed slot");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), std::logic_error);

    const Ref<Witness> ofThisRun = Spawn("Last run");
    Restart();
    Spawn("Next run");
    EXPECT_FALSE(ofThisRun);
}

// A library may end the process from the middle of a frame: Xlib calls exit() when the display goes away.
TEST_F(SceneObjectTest, AnExitInTheMiddleOfARunEndsTheProcessAndNothingElse) {
    for (int i = 0; i < 20; ++i) Spawn("Busy").Object().AddChild("Child").Add<Witness>();
    Step();
    // The statement runs in a child process. std::exit destroys static objects but not the locals
    // on the stack, so the engine is torn down with forty objects still live; a crash on the way
    // would change the exit code from 3.
    EXPECT_EXIT(std::exit(3), testing::ExitedWithCode(3), "");
}

TEST_F(SceneObjectTest, AnInstanceIsWholeAndPlacedBeforeItsFirstCallback) {
    Vec3 seenAt{};
    const Template family{"Parent", [&](SceneObject& root) {
                              auto& witness = root.Add<Witness>();
                              root.AddChild("Child").Add<Witness>();
                              witness.reactsTo = "create";
                              // The reaction holds on to the root that its builder was given, so
                              // one merely copied from the prototype would look up the prototype's
                              // child. The expected position is that of the instance's own child.
                              witness.reaction = [&] { seenAt = root.Find("Child")->Position(); };
                          }};
    EXPECT_EQ(family.Prototype().Get<Witness>()->reactsTo, "create");
    EXPECT_THAT(TakeNotes(), ElementsAre());
    EXPECT_FALSE(Scenes::FindFirst<Witness>());

    family.Instantiate({.position = Vec3{1, 2, 3}});
    EXPECT_TRUE(Near(seenAt, {1, 2, 3}));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("Parent create", "Parent enable", "Child create", "Child enable",
                                         "Parent start", "Child start", "Parent update", "Child update"));
}

TEST_F(SceneObjectTest, ACopyHasItsOwnPartsAndTheOriginalsState) {
    const Template cell{"Cell", [](SceneObject& root) { root.AddChild("Icon").Add<Witness>(); }};
    SceneObject& list = SceneObject::Create("List");
    SceneObject& original = cell.Instantiate(list);
    original.SetLocalPosition({4, 0, 0});
    original.SetActive(false);
    TakeNotes();

    // The copy of a copy must carry the moved position and the inactive state as well. An active
    // copy would have noted its creation, so the empty list shows that the state was there from
    // the start.
    const SceneObject& copy = original.Copy(list).Copy(list);
    EXPECT_EQ(list.ChildCount(), 3);
    EXPECT_NE(copy.Find("Icon"), original.Find("Icon"));
    EXPECT_TRUE(Near(copy.LocalPosition(), {4, 0, 0}));
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

TEST_F(SceneObjectTest, ACallbackMayAddDisableAndDestroyAnything) {
    Witness& first = Spawn("First");
    Witness& second = Spawn("Second");
    Witness& third = Spawn("Third");
    Spawn("Fourth");
    Step();
    TakeNotes();

    first.reactsTo = "update";
    // Disabling, DestroyNow and creation act at once, so their notes come inside First's update,
    // and Second and Third get no update any more. New starts in this frame but is first updated
    // in the next. Destroy waits, which lets First finish the callback it is in before it is
    // disabled and destroyed near the end of the frame.
    first.reaction = [&] {
        second.SetEnabled(false);
        third.Object().DestroyNow();
        Spawn("New");
        first.Destroy();
    };
    Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("First update", "Second disable", "Third disable", "Third destroy", "New create",
                            "New enable", "Fourth update", "New start", "First disable", "First destroy"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("Fourth update", "New update"));
}

TEST_F(SceneObjectTest, AFailingCallbackIsOneErrorLineAndTheFrameGoesOn) {
    Witness& failing = Spawn("Failing");
    failing.reactsTo = "update";
    failing.reaction = [] { ObjectRef()->SetActive(true); };
    Spawn("Next");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SceneObject")));
    EXPECT_EQ(TakeNotes().back(), "Next update");
}

TEST_F(SceneObjectTest, ChildrenFollowTheirParentAndKeepTheirPlaceOnMoving) {
    SceneObject& arm = SceneObject::Create("Arm");
    SceneObject& hand = arm.AddChild("Hand");
    hand.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(hand.Position(), {0, 0, 1}));

    // A quarter turn about the y axis takes the hand's offset of 1 from forward to right, and the
    // scale doubles it: 10 + 2 * 1 = 12.
    arm.SetLocalPose({.position = {10, 0, 0}, .rotation = FromEuler({0, 90, 0}), .scale = {2, 2, 2}});
    EXPECT_TRUE(Near(hand.Position(), {12, 0, 0}));
    hand.SetParent(nullptr);
    arm.SetPosition({});
    EXPECT_TRUE(Near(hand.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(hand.Forward(), Axis::Right));
    // An object placed under its own child would close a loop in the hierarchy, so this is
    // refused.
    EXPECT_THROW(arm.SetParent(arm.AddChild("Finger")), std::logic_error);
}

// Moves skip the subtrees that nobody has read since, so each read must leave its way back open.
TEST_F(SceneObjectTest, EveryMoveReachesADescendantThatWasReadAndItsListener) {
    struct MoveCounter : Component {
        void OnMoved() override { ++moves; }
        int moves = 0;
    };
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& arm = root.AddChild("Arm");
    SceneObject& hand = arm.AddChild("Hand");
    arm.Add<Witness>();  // Listens to nothing, so that the counter is not the first component.
    const auto& counter = hand.Add<MoveCounter>();
    arm.SetLocalPosition({1, 0, 0});
    hand.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(Near(hand.Position(), {2, 0, 0}));

    root.SetPosition({10, 0, 0});
    root.SetPosition({20, 0, 0});  // Unread in between: one change to tell.
    // Neither the moves made before the first read nor the second of these two are counted. The
    // reads below open the way again, so the move of arm and the last one of root bring the count
    // to 3.
    EXPECT_EQ(counter.moves, 1);
    EXPECT_TRUE(Near(hand.Position(), {22, 0, 0}));
    arm.SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(Near(hand.Position(), {23, 0, 0}));
    EXPECT_TRUE(Near(arm.Position(), {22, 0, 0}));
    root.SetPosition({30, 0, 0});
    EXPECT_TRUE(Near(hand.Position(), {33, 0, 0}));
    EXPECT_EQ(counter.moves, 3);
}

TEST_F(SceneObjectTest, ASceneStandsWholeBeforeItsCallbacksAndWaitsForActivation) {
    const ObjectRef old = Spawn("Old").Object();
    const ObjectRef kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    int prepared = 0;
    std::size_t seenOnCreate = 0;
    Scenes::Register({.name = "Next",
                      .build =
                          [&](SceneObject& root) {
                              auto& entry = root.AddChild("Entry").Add<Witness>();
                              entry.reactsTo = "create";
                              // Two witnesses means that Manager already exists when Entry is
                              // created, and also that the one on Old is no longer found.
                              entry.reaction = [&] { seenOnCreate = Scenes::FindAll<Witness>().size(); };
                              root.AddChild("Manager").Add<Witness>();
                          },
                      .preparations = {[&] { ++prepared; }, [&] { ++prepared; }}});

    const SceneLoad load = Scenes::LoadInBackground("Next");
    // The preparations fill the first 0.9 of the progress and one runs in a frame, so one of two
    // gives 0.45. Progress then rests at 0.9, with the old scene alive, until activation is
    // allowed.
    Step();
    EXPECT_FLOAT_EQ(load.Progress(), 0.45F);
    Step(10);
    EXPECT_EQ(load.Progress(), 0.9F);
    EXPECT_TRUE(old);

    load.AllowActivation();
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(seenOnCreate, 2U);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

class StepCounter : public Component {
public:
    int steps = 0;

private:
    void OnFixedUpdate() override { ++steps; }
};

TEST_F(SceneObjectTest, PhysicsStepsFollowScaledTimeAndALongFrameIsNotReplayed) {
    const auto& counter = SceneObject::Create("Counter").Add<StepCounter>();
    Time::SetScale(2);
    // 61 frames at scale 2 make about 2.033 s of game time, which holds 101 steps of 0.02 s. The
    // frame of 30 s counts as 0.1 s, doubled by the scale to 0.2 s, and so adds ten steps rather
    // than thousands.
    Step(61);
    EXPECT_EQ(counter.steps, 101);

    frameSeconds = 30;
    Step();
    EXPECT_EQ(counter.steps, 111);
}

}  // namespace
