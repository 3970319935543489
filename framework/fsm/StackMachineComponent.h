#pragma once
// A stack machine that is a component: the engine steps it (update, late update, fixed step) and
// its states are state components, held weakly. Destroying it makes the top leave with Stop.
#include <any>
#include <stdexcept>
#include <type_traits>

#include "framework/fsm/BaseStackStateComponent.h"
#include "framework/fsm/StackCore.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace tovrane {

template <typename T>
class StackMachineComponent : public engine::Component, public IStateMachine {
    static_assert(std::is_base_of_v<BaseStackStateComponent, T>,
                  "StackMachineComponent<T>: T must be a stack state component");

public:
    // Throws std::invalid_argument on an absent or destroyed state; nothing changes then.
    void Push(T* state, const std::any& param = {}) {
        if (state == nullptr || !state->IsAlive()) throw std::invalid_argument("压入堆栈的状态不能是空状态");
        core_.Push(*this, state, param);
    }
    // Throws std::out_of_range when count is larger than StateNum; nothing changes then.
    void Pop(int count = 1, const std::any& param = {}) { core_.Pop(*this, count, param); }

    T* CurrentState() const { return core_.CurrentState(); }
    T* UnderState() const { return core_.UnderState(); }
    int StateNum() const { return core_.StateNum(); }
    T* GetState(int index) const { return core_.GetState(index); }

    SwitchStateHandler& BetweenSwitchState() { return core_.betweenSwitchState; }
    double CurrentStateTime() const { return core_.currentStateTime; }
    void SetCurrentStateTime(double value) { core_.currentStateTime = value; }

protected:
    virtual void OnMachineUpdate() {}
    virtual void OnMachineLateUpdate() {}  // declared for subclasses; the late step calls OnMachineUpdate
    virtual void OnMachineFixedUpdate() {}

    void Update() override {
        if (T* top = core_.CurrentState()) {
            core_.currentStateTime += engine::Time::deltaTime();
            top->OnUpdate();
        }
        OnMachineUpdate();
    }
    void LateUpdate() override {
        if (T* top = core_.CurrentState()) top->OnLateUpdate();
        OnMachineUpdate();
    }
    void FixedUpdate() override {
        if (T* top = core_.CurrentState()) top->OnFixedUpdate();
        OnMachineFixedUpdate();
    }
    // Subclasses that override this call it too.
    void OnDestroy() override { core_.Stop(); }

private:
    StackCore<T, engine::Handle<T>> core_;
};

}  // namespace tovrane
