#pragma once
// A state for StateMachine that is a component; entering and leaving raise its events (when they
// exist) with the machine's arguments unchanged.
#include <any>

#include "framework/fsm/IState.h"
#include "framework/fsm/StateEvent.h"
#include "platform/engine/Component.h"

namespace tovrane {

class BaseComponentState : public engine::Component, public IState {
public:
    using ComponentStateEvent = StateEvent<IState*, const std::any&, const std::any&>;

    void OnEnter(IState* previous, const std::any& param1, const std::any& param2) override {
        onEnter.Invoke(previous, param1, param2);
    }
    void OnLeave(IState* next, const std::any& param1, const std::any& param2) override {
        onLeave.Invoke(next, param1, param2);
    }

    ComponentStateEvent onEnter;
    ComponentStateEvent onLeave;
};

}  // namespace tovrane
