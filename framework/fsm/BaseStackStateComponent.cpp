/*
 * Turns the machines' untyped enter and leave calls into typed ones. The StackOp is unpacked
 * first, so a wrong param1 throws before a subscriber or hook has run.
 */
#include "framework/fsm/BaseStackStateComponent.h"

namespace tovrane {

void BaseStackStateComponent::OnEnter(IState* previous, const std::any& param1, const std::any& param2) {
    const auto op = std::any_cast<StackOp>(param1);
    OnEentEvent.Invoke(dynamic_cast<IStackState*>(previous), op, param2);
    OnEnter(previous, op, param2);
}

void BaseStackStateComponent::OnLeave(IState* next, const std::any& param1, const std::any& param2) {
    const auto op = std::any_cast<StackOp>(param1);
    OnLeaveEvent.Invoke(dynamic_cast<IStackState*>(next), op, param2);
    OnLeave(next, op, param2);
}

void BaseStackStateComponent::OnDestroy() {
    // Once dropped, Invoke does nothing, though a later Add would make the event anew.
    OnEentEvent.Drop();
    OnLeaveEvent.Drop();
}

}  // namespace tovrane
