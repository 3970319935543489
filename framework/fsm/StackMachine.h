#pragma once
// A stack of states, only the top current, stepped by its owner (Tick, LateTick, FixedTick once per
// frame, late step and fixed step). States are not owned.
#include <any>
#include <stdexcept>
#include <type_traits>

#include "framework/fsm/StackCore.h"
#include "framework/time/TimeSource.h"

namespace tovrane {

template <typename T>
class StackMachine : public IStateMachine {
    static_assert(std::is_base_of_v<IState, T>, "StackMachine<T>: T must be a state");

    struct Ptr {
        explicit Ptr(T* p) : p_(p) {}
        T* Get() const { return p_; }
        T* p_;
    };

public:
    ~StackMachine() override = default;

    // Throws std::invalid_argument on an absent state; nothing changes then.
    void Push(T* state, const std::any& param = {}) {
        if (state == nullptr) throw std::invalid_argument("压入堆栈的状态不能是空状态");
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

    // The frame's scaled length is read from the engine's clock.
    void Tick() { Tick(TimeSource::DeltaTime()); }
    void Tick(float deltaTime) {
        if (T* top = core_.CurrentState()) {
            core_.currentStateTime += deltaTime;
            top->OnUpdate();
        }
        OnMachineUpdate();
    }
    void LateTick() {
        if (T* top = core_.CurrentState()) top->OnLateUpdate();
        OnMachineUpdate();
    }
    void FixedTick() {
        if (T* top = core_.CurrentState()) top->OnFixedUpdate();
        OnMachineFixedUpdate();
    }

    // The top leaves with Stop; no OnRemove, no handler call.
    virtual void Dispose() { core_.Stop(); }

protected:
    virtual void OnMachineUpdate() {}
    virtual void OnMachineLateUpdate() {}  // declared for subclasses; the late step calls OnMachineUpdate
    virtual void OnMachineFixedUpdate() {}

private:
    StackCore<T, Ptr> core_;
};

}  // namespace tovrane
