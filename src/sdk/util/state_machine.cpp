/*
 * Moves between states by calling their hooks in a fixed order: the old state's `OnExit`, then the
 * new one's `OnEnter` and `OnExecute`. Hooks may start another transition or even destroy the
 * machine, so each one runs through `CallCurrent`, and no member is touched after it answers
 * false. States reach their machine through a weak pointer to `_self`, which expires with it.
 */
#include "sdk/util/state_machine.h"

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

void StateBase::SetStateMachine(StateMachine* stateMachine) {
    _stateMachine = stateMachine ? stateMachine->_self : nullptr;
}

void StateBase::TransitionState(int stateEnum, std::any transitionObj) {
    if (_stateMachine.expired()) throw StateError("The state belongs to no machine");
    // The lock lasts only for this statement. Held longer, it would keep `_self` alive and hide
    // the machine's destruction from `CallCurrent`.
    StateMachine* const machine = *_stateMachine.lock();
    machine->TransitionState(stateEnum, std::move(transitionObj));
}

void StateMachine::AddState(const std::shared_ptr<StateBase>& stateBase) {
    if (!stateBase) throw NullError("There is no state to add");
    if (!_stateDic.try_emplace(stateBase->State(), stateBase).second) {
        throw ArgumentError(Format("State {0} has been added already", stateBase->State()));
    }
    stateBase->SetStateMachine(this);
}

void StateMachine::TransitionState(int stateEnum, std::any transitionObj) {
    const auto target = Find(stateEnum);
    if (!target) throw ArgumentError(Format("There is no state {0}", stateEnum));

    const int previous = _currentState ? _currentState->State() : StateBase::NoState;
    // Set before `OnExit`, so that the hook can already read where the machine is going.
    if (_currentState) _currentState->SetToState(target->State());
    if (!CallCurrent(&StateBase::OnExit)) return;

    _currentState = target;
    // From no state at all, `previous` is -1. Both values are set before `OnEnter`, which may read
    // them.
    target->SetParentState(previous);
    target->SetTransitionData(std::move(transitionObj));
    if (CallCurrent(&StateBase::OnEnter)) OnExecute();
}

void StateMachine::TryTransitionState(int stateEnum) {
    if (!CallCurrent(&StateBase::WillExit)) return;
    if (const auto target = Find(stateEnum)) target->WillEnter();
}

void StateMachine::OnExecute() { CallCurrent(&StateBase::OnExecute); }

void StateMachine::OnExit() {
    if (CallCurrent(&StateBase::OnExit)) _currentState.reset();
}

void StateMachine::Release() {
    if (!CallCurrent(&StateBase::OnExit)) return;
    _currentState.reset();
    _stateDic.clear();
}

std::shared_ptr<StateBase> StateMachine::Find(int state) const {
    const auto found = _stateDic.find(state);
    return found == _stateDic.end() ? nullptr : found->second;
}

bool StateMachine::CallCurrent(void (StateBase::*hook)()) {
    const std::weak_ptr self = _self;
    // The local pointer keeps the state alive while its own hook replaces `_currentState` or
    // removes the state.
    if (const auto state = _currentState) (*state.*hook)();
    return !self.expired();
}

}  // namespace MirelSDK
