#pragma once

#include <any>
#include <map>
#include <memory>

namespace MirelSDK {

class StateMachine;

/// One state of a `StateMachine`. It sets its key before it is added.
class StateBase {
public:
    static constexpr int NoState = -1;

    virtual ~StateBase() = default;

    /// A transition to, or away from, this state may be coming.
    virtual void WillEnter() {}
    virtual void WillExit() {}

    virtual void OnEnter() = 0;
    virtual void OnExecute() = 0;
    virtual void OnExit() = 0;

    int State() const { return _state; }
    void SetState(int state) { _state = state; }

    /// What the transition into this state carried.
    const std::any& TransitionObj() const { return _transitionObj; }
    void SetTransitionData(std::any obj) { _transitionObj = std::move(obj); }

    void SetStateMachine(StateMachine* stateMachine);
    void SetParentState(int parentState) { _parentState = parentState; }
    void SetToState(int toState) { _toState = toState; }

    /// Moves this state's machine on. Throws `StateError` when it has none.
    void TransitionState(int stateEnum, std::any transitionObj = {});

protected:
    int _parentState = NoState;  ///< Where the machine came from.
    int _toState = NoState;      ///< Where it went.

private:
    std::weak_ptr<StateMachine*> _stateMachine;
    int _state = 0;
    std::any _transitionObj;
};

/// States by integer key, one of them current. It acts only when its owner calls it, and catches nothing.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Throws `ArgumentError` when the state's key is taken.
    void AddState(const std::shared_ptr<StateBase>& stateBase);
    /// A current state stays current.
    void RemoveState(int state) { _stateDic.erase(state); }

    const std::shared_ptr<StateBase>& CurrentState() const { return _currentState; }

    /// Leaves the current state, then enters and executes the other. An unknown key throws `ArgumentError` first.
    void TransitionState(int stateEnum, std::any transitionObj = {});
    /// Only announces that transition, through `WillExit` and `WillEnter`.
    void TryTransitionState(int stateEnum);

    void OnExecute();
    /// Leaves the current state for none.
    void OnExit();
    /// The same, and forgets every state.
    void Release();

private:
    friend class StateBase;

    std::shared_ptr<StateBase> Find(int state) const;
    /// Calls a hook of the current state, if there is one. Answers false when the hook destroyed this machine.
    bool CallCurrent(void (StateBase::*hook)());

    std::shared_ptr<StateMachine*> _self = std::make_shared<StateMachine*>(this);  // States may outlive the machine.
    std::map<int, std::shared_ptr<StateBase>> _stateDic;
    std::shared_ptr<StateBase> _currentState;
};

}  // namespace MirelSDK
