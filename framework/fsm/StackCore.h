#pragma once
// The stack operations both stack machines share. Slot is how a state is held: a plain pointer for
// the plain machine, a weak handle for the component machine (its states are components that can
// be destroyed while stacked).
#include <any>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "framework/fsm/IState.h"
#include "framework/fsm/StateMachine.h"

namespace tovrane {

template <typename T, typename Slot>
class StackCore {
public:
    StackCore() { stack_.reserve(4); }

    T* CurrentState() const { return stack_.empty() ? nullptr : stack_.back().Get(); }
    T* UnderState() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].Get(); }
    int StateNum() const { return static_cast<int>(stack_.size()); }
    // Bottom first; none past the top (or below the bottom).
    T* GetState(int index) const {
        if (index < 0 || index >= StateNum()) return nullptr;
        return stack_[static_cast<std::size_t>(index)].Get();
    }
    bool Empty() const { return stack_.empty(); }

    double currentStateTime = 0;
    SwitchStateHandler betweenSwitchState;

    // The caller has already refused an absent state.
    void Push(IStateMachine& machine, T* state, const std::any& param) {
        T* previous = CurrentState();
        const std::any op = StackOp::Push;
        if (previous != nullptr) AsState(previous)->OnLeave(state, op, param);
        if (betweenSwitchState) betweenSwitchState(previous, state, op, param);
        currentStateTime = 0;
        stack_.push_back(Slot(state));
        AsState(state)->OnRegister(machine);
        AsState(state)->OnEnter(previous, op, param);
    }

    void Pop(IStateMachine& machine, int count, const std::any& param) {
        if (count < 0 || count > StateNum()) throw std::out_of_range("要弹出的个数超出总个数");
        T* newTop = count < StateNum() ? GetState(StateNum() - count - 1) : nullptr;
        const std::any op = StackOp::Pop;
        T* popped = nullptr;
        for (int i = 0; i < count; ++i) {
            popped = CurrentState();
            // A state component destroyed while stacked has nothing left to call.
            if (popped != nullptr) {
                AsState(popped)->OnLeave(newTop, op, param);
                AsState(popped)->OnRemove(machine);
            }
            stack_.pop_back();
        }
        if (newTop != nullptr) AsState(newTop)->OnEnter(popped, op, param);
        if (betweenSwitchState) betweenSwitchState(popped, newTop, op, param);
    }

    // The end of the machine: only the top leaves, nothing is removed one by one.
    void Stop() {
        if (T* top = CurrentState()) AsState(top)->OnLeave(nullptr, std::any(StackOp::Stop), std::any());
        stack_.clear();
    }

private:
    // The untyped IState forms, which the states' typed overloads hide.
    static IState* AsState(T* state) { return state; }

    std::vector<Slot> stack_;
};

}  // namespace tovrane
