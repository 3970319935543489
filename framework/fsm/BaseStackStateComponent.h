#pragma once
// A stack state that is a component. Its enter and leave events are made on first subscription
// (or by whoever sets the state up) and raised before the typed hooks.
#include <any>
#include <cstdint>

#include "framework/fsm/IState.h"
#include "framework/fsm/StateEvent.h"
#include "platform/engine/Component.h"

namespace tovrane {

class BaseStackStateComponent : public engine::Component, public IStackState {
public:
    using StackStateEvent = StateEvent<IState*, StackOp, const std::any&>;

    std::uint32_t StateId() const override { return 0; }
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

    // param1 must hold a StackOp (std::bad_any_cast otherwise): only the stack machines call these.
    void OnEnter(IState* previous, const std::any& param1, const std::any& param2) final;
    void OnLeave(IState* next, const std::any& param1, const std::any& param2) final;

    virtual void OnEnter(IState* previous, StackOp op, const std::any& param) = 0;
    virtual void OnLeave(IState* next, StackOp op, const std::any& param) = 0;

    // (the other state when it is a stack state, else null; the op; the machine's parameter)
    StackStateEvent OnEentEvent;
    StackStateEvent OnLeaveEvent;

protected:
    // Subclasses that override this call it too, so the events are dropped with the state.
    void OnDestroy() override;
};

}  // namespace tovrane
