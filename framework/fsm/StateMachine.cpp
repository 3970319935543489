/*
 * Keeps the id-to-state map and the current state in step while calling the states' hooks. Refused
 * requests report false and leave the machine as it was.
 */
#include "framework/fsm/StateMachine.h"

#include <string>

#include "framework/log/LogUtil.h"

namespace tovrane {

bool StateMachine::RegisterState(IState* state) {
    if (state == nullptr) {
        LogUtil::LogError("注册状态 不能为空");
        return false;
    }
    const std::uint32_t id = state->StateId();
    if (states_.contains(id)) {
        LogUtil::LogError("这个状态已经注册过了 不能重复注册" + std::to_string(id));
        return false;
    }
    states_.emplace(id, state);
    // The state is already in the map, so its OnRegister can find it or switch to it.
    state->OnRegister(*this);
    return true;
}

bool StateMachine::RemoveState(std::uint32_t id) {
    auto it = states_.find(id);
    if (it == states_.end()) return false;
    IState* state = it->second;
    state->OnRemove(*this);
    // Erased by id, not through the iterator, which OnRemove could have invalidated by changing
    // the registrations.
    states_.erase(id);
    // A removed current state does not leave: it is simply no longer there.
    if (current_ == state) current_ = nullptr;
    return true;
}

IState* StateMachine::GetState(std::uint32_t id) const {
    auto it = states_.find(id);
    return it == states_.end() ? nullptr : it->second;
}

bool StateMachine::SwitchState(std::uint32_t id, const std::any& param1, const std::any& param2) {
    if (current_ != nullptr && current_->StateId() == id) return false;
    IState* next = GetState(id);
    if (next == nullptr) return false;
    IState* previous = current_;
    current_ = next;
    if (previous != nullptr) previous->OnLeave(next, param1, param2);
    next->OnEnter(previous, param1, param2);
    // Going from state 1 to 2 runs 1's OnLeave, 2's OnEnter, then this; during both hooks
    // currentStateTime_ still holds the old state's value.
    OnSwitchState(next, previous, param1, param2);
    return true;
}

void StateMachine::LeaveState(const std::any& param1, const std::any& param2) {
    if (current_ == nullptr) return;
    IState* leaving = current_;
    // Unlike in a switch, the leaving state is still current during its OnLeave.
    leaving->OnLeave(nullptr, param1, param2);
    current_ = nullptr;
}

void StateMachine::OnSwitchState(IState* newState, IState* oldState, const std::any& param1, const std::any& param2) {
    currentStateTime_ = 0;
    if (switchStateHandler) switchStateHandler(oldState, newState, param1, param2);
}

void StateMachine::Dispose() {
    switchStateHandler = {};
    // Emptied before the current state leaves, so a SwitchState call from its OnLeave finds no
    // registered target and returns false.
    states_.clear();
    LeaveState();
    current_ = nullptr;
}

}  // namespace tovrane
