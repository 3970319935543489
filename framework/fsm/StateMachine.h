#pragma once
// States registered under their ids, one current. A switch makes the new state current first, so
// the old state's OnLeave already sees it; then the old state leaves and the new one enters.
// States are not owned: whoever registers a state keeps it alive while it is registered.
#include <any>
#include <cstdint>
#include <unordered_map>

#include "platform/engine/Delegate.h"
#include "framework/fsm/IState.h"

namespace tovrane {

// (from, to, param1, param2); from or to may be null.
using SwitchStateHandler = Delegate<void(IState*, IState*, const std::any&, const std::any&)>;

class StateMachine : public IStateMachine {
public:
    ~StateMachine() override = default;

    bool RegisterState(IState* state);
    bool RemoveState(std::uint32_t id);
    IState* GetState(std::uint32_t id) const;
    bool SwitchState(std::uint32_t id, const std::any& param1 = {}, const std::any& param2 = {});
    // Leaves the current state without entering another; no handler call.
    void LeaveState(const std::any& param1 = {}, const std::any& param2 = {});

    std::uint32_t CurrentStateId() const { return current_ ? current_->StateId() : 0; }
    IState* CurrentState() const { return current_; }
    double CurrentStateTime() const { return currentStateTime_; }

    SwitchStateHandler switchStateHandler;

    // Registered states get no OnRemove; the current one leaves.
    virtual void Dispose();

protected:
    virtual void OnSwitchState(IState* newState, IState* oldState, const std::any& param1, const std::any& param2);
    // Declared for subclasses that step the machine themselves; the machine has no frame step.
    virtual void OnMachineUpdate() {}
    virtual void OnMachineFixedUpdate() {}
    virtual void OnMachineLateUpdate() {}

    double currentStateTime_ = 0;

private:
    std::unordered_map<std::uint32_t, IState*> states_;
    IState* current_ = nullptr;
};

}  // namespace tovrane
