#pragma once
// What both stack machines share: the stack, its operations and the per-step calls. Slot is how a
// state is held: a plain pointer for the plain machine, a weak handle for the component machine
// (its states are components that can be destroyed while stacked).
#include <any>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "framework/fsm/IState.h"
#include "framework/fsm/StateMachine.h"

namespace tovrane {

template <typename T, typename Slot>
class StackMachineBase : public IStateMachine {
public:
    T* CurrentState() const { return stack_.empty() ? nullptr : stack_.back().Get(); }
    T* UnderState() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].Get(); }
    int StateNum() const { return static_cast<int>(stack_.size()); }
    // Bottom first; none past the top (or below the bottom).
    T* GetState(int index) const {
        if (index < 0 || index >= StateNum()) return nullptr;
        return stack_[static_cast<std::size_t>(index)].Get();
    }

    SwitchStateHandler& BetweenSwitchState() { return betweenSwitchState_; }
    double CurrentStateTime() const { return currentStateTime_; }
    void SetCurrentStateTime(double value) { currentStateTime_ = value; }

    // Throws std::out_of_range when count is larger than StateNum; nothing changes then.
    void Pop(int count = 1, const std::any& param = {}) {
        if (count < 0 || count > StateNum()) throw std::out_of_range("要弹出的个数超出总个数");
        T* newTop = count < StateNum() ? GetState(StateNum() - count - 1) : nullptr;
        const std::any op = StackOp::Pop;
        T* popped = nullptr;
        for (int i = 0; i < count; ++i) {
            popped = CurrentState();
            // A state component destroyed while stacked has nothing left to call.
            if (popped != nullptr) {
                AsState(popped)->OnLeave(newTop, op, param);
                AsState(popped)->OnRemove(*this);
            }
            stack_.pop_back();
        }
        if (newTop != nullptr) AsState(newTop)->OnEnter(popped, op, param);
        if (betweenSwitchState_) betweenSwitchState_(popped, newTop, op, param);
    }

protected:
    StackMachineBase() { stack_.reserve(4); }

    virtual void OnMachineUpdate() {}
    virtual void OnMachineLateUpdate() {}  // declared for subclasses; the late step calls OnMachineUpdate
    virtual void OnMachineFixedUpdate() {}

    // The machine has already refused an absent state.
    void PushState(T* state, const std::any& param) {
        T* previous = CurrentState();
        const std::any op = StackOp::Push;
        if (previous != nullptr) AsState(previous)->OnLeave(state, op, param);
        if (betweenSwitchState_) betweenSwitchState_(previous, state, op, param);
        currentStateTime_ = 0;
        stack_.push_back(Slot(state));
        AsState(state)->OnRegister(*this);
        AsState(state)->OnEnter(previous, op, param);
    }

    // The end of the machine: only the top leaves, nothing is removed one by one.
    void StopMachine() {
        if (T* top = CurrentState()) AsState(top)->OnLeave(nullptr, std::any(StackOp::Stop), std::any());
        stack_.clear();
    }

    void StepFrame(float deltaTime) {
        if (T* top = CurrentState()) {
            currentStateTime_ += deltaTime;
            top->OnUpdate();
        }
        OnMachineUpdate();
    }
    void StepLate() {
        if (T* top = CurrentState()) top->OnLateUpdate();
        OnMachineUpdate();
    }
    void StepFixed() {
        if (T* top = CurrentState()) top->OnFixedUpdate();
        OnMachineFixedUpdate();
    }

private:
    // The untyped IState forms, which the states' typed overloads hide.
    static IState* AsState(T* state) { return state; }

    std::vector<Slot> stack_;
    double currentStateTime_ = 0;
    SwitchStateHandler betweenSwitchState_;
};

}  // namespace tovrane
