#pragma once
// A stack of states, only the top current, stepped by its owner (Tick, LateTick, FixedTick once per
// frame, late step and fixed step). States are not owned.
#include <any>
#include <stdexcept>
#include <type_traits>

#include "framework/clock/TimeSource.h"
#include "framework/fsm/StackMachineBase.h"

namespace tovrane {

namespace detail {
template <typename T>
struct StatePtr {
    explicit StatePtr(T* p) : p_(p) {}
    T* Get() const { return p_; }
    T* p_;
};
}  // namespace detail

template <typename T>
class StackMachine : public StackMachineBase<T, detail::StatePtr<T>> {
    static_assert(std::is_base_of_v<IState, T>, "StackMachine<T>: T must be a state");

public:
    // Throws std::invalid_argument on an absent state; nothing changes then.
    void Push(T* state, const std::any& param = {}) {
        if (state == nullptr) throw std::invalid_argument("压入堆栈的状态不能是空状态");
        this->PushState(state, param);
    }

    // The frame's scaled length is read from the engine's clock.
    void Tick() { this->StepFrame(TimeSource::DeltaTime()); }
    void Tick(float deltaTime) { this->StepFrame(deltaTime); }
    void LateTick() { this->StepLate(); }
    void FixedTick() { this->StepFixed(); }

    // The top leaves with Stop; no OnRemove, no handler call.
    virtual void Dispose() { this->StopMachine(); }
};

}  // namespace tovrane
