/*
 * Checks the order in which a state machine leaves, enters and ticks its states by having the
 * states write into a diary. The any-state and the current state are steered by setting the class
 * each wants next; a tick then returns what was written since the last one. Because a machine is
 * itself a state, one can be put inside another.
 */
#include <gmock/gmock.h>

#include "orra/fsm/Fsm.h"
#include "support/EngineTest.h"

using ::testing::ElementsAre;

namespace Sentry {

/// Writes its calls into a diary: "+a" on entering, "-a" on leaving, "a" for a tick.
struct Scripted : IFsmState {
    Scripted(char letter, std::string& diary) : letter(letter), diary(diary) {}

    void OnEnter() override { diary += {'+', letter}; }
    void OnExit() override { diary += {'-', letter}; }
    void UpdateTick(float /*deltaTime*/) override { diary += letter; }
    FsmStateClass ShouldExit() override { return next; }

    char letter;
    std::string& diary;
    // Left empty, it asks for no change, so the machine stays where it is.
    FsmStateClass next;
};

struct Alarm : IFsmAnyState {
    FsmStateClass ShouldExit() override { return next; }
    FsmStateClass next;
};

struct Machine : Fsm {
    struct Idle : Scripted {
        using Scripted::Scripted;
    };
    struct Walk : Scripted {
        using Scripted::Scripted;
    };

    Machine() { Init(&idle, {&idle, &walk}, &alarm); }

    std::string Tick() {
        UpdateTick(1);
        return std::exchange(diary, {});
    }

    // Declared before the states, which bind references to it while they are being constructed.
    std::string diary;
    Idle idle{'i', diary};
    Walk walk{'w', diary};
    Alarm alarm;
};

struct Open : Fsm {
    using Fsm::Init;
};

}  // namespace Sentry

namespace {

using FsmTest = EngineTest;
using Sentry::Machine;

TEST_F(FsmTest, TheAnyStateSwitchesFirstAndNoStateSwitchesToItself) {
    Machine machine;
    EXPECT_EQ(machine.Tick(), "");

    machine.OnEnter();
    machine.idle.next = typeid(Machine::Idle);
    machine.alarm.next = typeid(Machine::Idle);
    EXPECT_EQ(machine.Tick(), "+ii");

    machine.alarm.next = typeid(Machine::Walk);
    machine.walk.next = typeid(Machine::Idle);
    // One tick makes two switches: the alarm moves idle to walk, then walk itself asks for idle,
    // and only the state reached last is ticked.
    EXPECT_EQ(machine.Tick(), "-i+w-w+ii");
}

TEST_F(FsmTest, ANestedMachineResumesUntilItIsReset) {
    Machine inner;
    Sentry::Open outer;
    outer.Init(&inner, {&inner}, nullptr);
    inner.idle.next = typeid(Machine::Walk);

    outer.OnEnter();
    outer.UpdateTick(1);
    outer.OnExit();
    outer.OnEnter();
    // Leaving the outer machine exits walk but remembers it, so entering again gives "+w" and not
    // "+i".
    EXPECT_EQ(inner.diary, "+i-i+ww-w+w");
    EXPECT_EQ(outer.CurrentStateName(), ".Machine.Walk");

    inner.ResetCurrentState();
    outer.OnEnter();
    EXPECT_EQ(inner.CurrentState(), &inner.idle);
}

TEST_F(FsmTest, AnUnlistedStateIsAnErrorEachTimeAndIsNotEntered) {
    Machine machine;
    machine.OnEnter();
    machine.idle.next = typeid(Sentry::Open);
    EXPECT_EQ(machine.Tick(), "+ii");
    EXPECT_EQ(machine.Tick(), "i");
    const std::string line = "State Sentry::Open is not in state list of Fsm Sentry::Machine";
    EXPECT_THAT(TakeErrors(), ElementsAre(line, line));

    Sentry::Open outer;
    // The default state must be in the list too; with an empty list nothing is entered.
    outer.Init(&machine, {}, nullptr);
    outer.OnEnter();
    EXPECT_EQ(outer.CurrentState(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
