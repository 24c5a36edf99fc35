/*
 * Drives a state machine with two states that write each call they get into a shared journal, so
 * that one string shows both which calls came and in what order. In the journal, -1 stands for no
 * state.
 */
#include "sdk/util/state_machine.h"

#include <gtest/gtest.h>

#include "platform/base/delegate.h"
#include "platform/base/format.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {
namespace {

struct Recorded : StateBase {
    Recorded(int key, std::string& into) : journal(into) { SetState(key); }

    void WillEnter() override { journal += Format("{0}? ", State()); }
    void WillExit() override { journal += Format("?{0} ", State()); }
    void OnExecute() override { journal += Format("run{0} ", State()); }
    void OnExit() override { journal += Format("{0}>{1} ", State(), _toState); }
    void OnEnter() override {
        journal += Format("{0}<{1} ", State(), _parentState);
        CallOnce(onEnter);
    }

    std::string& journal;
    Action onEnter;
};

struct StateMachineTest : testing::Test {
    StateMachineTest() {
        machine->AddState(one);
        machine->AddState(two);
    }

    // Declared before the states because they keep a reference to it.
    std::string journal;
    std::shared_ptr<Recorded> one = std::make_shared<Recorded>(1, journal);
    std::shared_ptr<Recorded> two = std::make_shared<Recorded>(2, journal);
    std::unique_ptr<StateMachine> machine = std::make_unique<StateMachine>();
};

TEST_F(StateMachineTest, TellsEachStateWhereItCameFromAndWhereItGoes) {
    EXPECT_THROW(machine->AddState(one), ArgumentError);
    machine->TransitionState(1);
    EXPECT_THROW(machine->TransitionState(3), ArgumentError);
    machine->TryTransitionState(2);
    // State 2 is already current, so this adds nothing to the journal and only hands over the 42.
    // The questions "?1 2?" come from the `TryTransitionState` before it.
    machine->TransitionState(2, 42);
    machine->Release();
    machine->OnExecute();
    EXPECT_EQ(journal, "1<-1 run1 ?1 2? 1>2 2<1 run2 2>-1 ");
    EXPECT_EQ(std::any_cast<int>(two->TransitionObj()), 42);
}

TEST_F(StateMachineTest, AStateMayMoveOnOrEndTheMachineWhileItIsEntered) {
    one->onEnter = [&] { one->TransitionState(2); };
    machine->TransitionState(1);
    // The inner transition enters and runs state 2; then the outer one goes on and runs the state
    // that is current by now, which is 2 again.
    EXPECT_EQ(journal, "1<-1 1>2 2<1 run2 run2 ");

    // The machine is destroyed in the middle of its own transition. The fixture still owns the
    // states, and one without a machine has to throw.
    one->onEnter = [&] { machine.reset(); };
    two->TransitionState(1);
    EXPECT_THROW(one->TransitionState(2), StateError);
}

}  // namespace
}  // namespace MirelSDK
