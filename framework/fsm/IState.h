#pragma once
// What a state machine drives. Parameters travel untyped (std::any); the stack machines put the
// StackOp of the change in param1 and their own parameter in param2.
#include <any>
#include <cstdint>

namespace tovrane {

// Any machine a state can be registered with; states only compare or keep it.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
};

enum class StackOp : std::int32_t { Push = 0, Pop = 1, Stop = 2 };

class IState {
public:
    virtual ~IState() = default;
    virtual std::uint32_t StateId() const = 0;
    virtual void OnRegister(IStateMachine& machine) = 0;
    virtual void OnRemove(IStateMachine& machine) = 0;
    // previous / next may be null: the first state entered, the last one left.
    virtual void OnEnter(IState* previous, const std::any& param1, const std::any& param2) = 0;
    virtual void OnLeave(IState* next, const std::any& param1, const std::any& param2) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

// Marks states meant for the stack machines.
class IStackState : public IState {};

}  // namespace tovrane
