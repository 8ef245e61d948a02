/*
 * Checks a state machine through a written story: states append +name on start, name on update and
 * -name on end, so one string shows the order of the calls. Define fills the table of states,
 * StartMachine enters Calm, and Step lets frames update the running state and then try its
 * Independent transitions. InvokeOnFinished tries the OnFinish ones instead.
 */
#include <gmock/gmock.h>

#include "corvane/state/AbstractStateMachine.h"
#include "support/EngineTest.h"

using namespace Corvane;
using namespace Engine;

namespace {

enum class Mood { Calm, Cross, Lost };

struct Machine : AbstractStateMachine<Mood> {
    using AbstractStateMachine::states;
    std::string story;
    SimpleCallback duringUpdate;
};

struct Act : StateBehavior<Machine> {
    Act(Machine& machine, Mood mood) : StateBehavior(machine), name(EnumName(mood)) {}

    using StateBehavior::InvokeOnFinished;
    void OnStart() override { Target().story += "+" + name + " "; }
    void OnEnd() override { Target().story += "-" + name + " "; }
    void OnUpdate() override {
        // The name is written before the hook runs, so a stop inside the hook adds its -name after
        // it.
        Target().story += name + " ";
        Target().duringUpdate();
    }

    std::string name;
};

class StateMachineTest : public EngineTest {
protected:
    using Transition = StateTransition<Mood>;

    static Transition To(Mood mood, StateTransitionType type = StateTransitionType::Independent) {
        const auto always = [mood](Mood& next) {
            next = mood;
            return true;
        };
        return Transition(always, type);
    }

    Act& Define(Mood mood, std::vector<Transition> transitions) {
        machine.states[mood] = {std::make_unique<Act>(machine, mood), std::move(transitions)};
        return static_cast<Act&>(*machine.states[mood].state);
    }

    Machine& machine = SceneObject::Create("Ogre").Add<Machine>();
};

TEST_F(StateMachineTest, EachFrameUpdatesAndThenTakesTheFirstTransitionThatHolds) {
    // The first entry waits for a finish and the second refuses, so the third wins over the
    // fourth.
    Define(Mood::Calm, {To(Mood::Calm, StateTransitionType::OnFinish), Transition([](Mood&) { return false; }),
                        To(Mood::Cross), To(Mood::Calm)});
    Define(Mood::Cross, {To(Mood::Cross)});
    // No state has been started yet, so this frame adds nothing to the story.
    Step();
    machine.StartMachine();
    Step(2);
    EXPECT_EQ(machine.story, "+Calm Calm -Calm +Cross Cross -Cross +Cross ");
}

TEST_F(StateMachineTest, OnlyTheRunningStateCanFinish) {
    const Act& calm = Define(Mood::Calm, {To(Mood::Calm), To(Mood::Cross, StateTransitionType::OnFinish)});
    const Act& cross = Define(Mood::Cross, {To(Mood::Calm, StateTransitionType::OnFinish)});
    machine.StartMachine();
    calm.InvokeOnFinished();
    // Calm has already given way to Cross, so its second finish is ignored.
    calm.InvokeOnFinished();
    machine.StopMachine();
    // The second stop runs OnEnd of Cross again, hence -Cross twice.
    machine.StopMachine();
    cross.InvokeOnFinished();
    Step();
    EXPECT_EQ(machine.story, "+Calm -Calm +Cross -Cross -Cross ");
}

TEST_F(StateMachineTest, AnUpdateThatStopsTheMachineStartsNoState) {
    Define(Mood::Calm, {To(Mood::Calm)});
    machine.duringUpdate = [&] { machine.StopMachine(); };
    machine.StartMachine();
    Step(2);
    EXPECT_EQ(machine.story, "+Calm Calm -Calm ");
}

TEST_F(StateMachineTest, AMissingStateIsAnErrorAndChangesNothing) {
    machine.StartMachine();
    EXPECT_FALSE(machine.IsPlaying());
    // Lost has no entry, and the failed move leaves Calm running: the story gets no -Calm.
    Define(Mood::Calm, {To(Mood::Lost)});
    machine.StartMachine();
    Step();
    EXPECT_EQ(machine.story, "+Calm Calm ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("Calm"), testing::EndsWith("Lost")));
}

}  // namespace
