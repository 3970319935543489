#pragma once
// A plain stack state: the IState enter and leave carry the StackOp in param1 and the machine's
// parameter in param2; subclasses get them typed.
#include <any>
#include <cstdint>

#include "framework/fsm/IState.h"

namespace tovrane {

class BaseStackState : public IState {
public:
    std::uint32_t StateId() const override { return 0; }

    // param1 must hold a StackOp (std::bad_any_cast otherwise): only the stack machines call these.
    void OnEnter(IState* previous, const std::any& param1, const std::any& param2) final {
        OnEnter(previous, std::any_cast<StackOp>(param1), param2);
    }
    void OnLeave(IState* next, const std::any& param1, const std::any& param2) final {
        OnLeave(next, std::any_cast<StackOp>(param1), param2);
    }

    virtual void OnEnter(IState* previous, StackOp op, const std::any& param) = 0;
    virtual void OnLeave(IState* next, StackOp op, const std::any& param) = 0;
};

}  // namespace tovrane
