#pragma once
// A stack machine that is a component: the engine steps it (update, late update, fixed step) and
// its states are state components, held weakly. Destroying it makes the top leave with Stop.
#include <any>
#include <stdexcept>
#include <type_traits>

#include "framework/clock/TimeSource.h"
#include "framework/fsm/BaseStackStateComponent.h"
#include "framework/fsm/StackMachineBase.h"
#include "platform/engine/Component.h"

namespace tovrane {

template <typename T>
class StackMachineComponent : public engine::Component, public StackMachineBase<T, engine::Handle<T>> {
    static_assert(std::is_base_of_v<BaseStackStateComponent, T>,
                  "StackMachineComponent<T>: T must be a stack state component");

public:
    // Throws std::invalid_argument on an absent or destroyed state; nothing changes then.
    void Push(T* state, const std::any& param = {}) {
        if (state == nullptr || !state->IsAlive()) throw std::invalid_argument("压入堆栈的状态不能是空状态");
        this->PushState(state, param);
    }

protected:
    void Update() override { this->StepFrame(TimeSource::DeltaTime()); }
    void LateUpdate() override { this->StepLate(); }
    void FixedUpdate() override { this->StepFixed(); }
    // Subclasses that override this call it too.
    void OnDestroy() override { this->StopMachine(); }
};

}  // namespace tovrane
