/*
 * Checks the stack machine component, driven by the engine's update, and component states that
 * raise events when they are entered. Each Phase writes its hooks to one list together with the
 * other state and the operation's number, so a single comparison fixes the whole order of calls.
 * The last test uses a plain StateMachine to check that arguments pass through unchanged.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/fsm/BaseComponentState.h"
#include "framework/fsm/BaseStackStateComponent.h"
#include "framework/fsm/StackMachineComponent.h"
#include "framework/fsm/StateMachine.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using Calls = std::vector<std::string>;

class Phase : public BaseStackStateComponent {
public:
    void OnRegister(IStateMachine&) override { calls->push_back(name() + ".register"); }
    void OnRemove(IStateMachine&) override { calls->push_back(name() + ".remove"); }
    void OnEnter(IState* previous, StackOp op, const std::any&) override {
        calls->push_back(name() + ".enter(" + Name(previous) + "," + std::to_string(static_cast<int>(op)) + ")");
    }
    void OnLeave(IState* next, StackOp op, const std::any&) override {
        calls->push_back(name() + ".leave(" + Name(next) + "," + std::to_string(static_cast<int>(op)) + ")");
    }
    void OnUpdate() override { calls->push_back(name() + ".update"); }
    void OnLateUpdate() override { calls->push_back(name() + ".late"); }

    // Expects each state to be a Phase: for another type the cast gives null, which is then
    // dereferenced. "-" stands for no state at all.
    static std::string Name(IState* s) { return s ? dynamic_cast<Phase*>(s)->name() : "-"; }
    // Must be set before the state reaches a machine, because the hooks use it without a check;
    // MakeStep does so right after creating the component.
    Calls* calls = nullptr;
};

class StepMachine : public StackMachineComponent<Phase> {};

struct Listener {
    Calls* calls;
    void Entered(IState* other, StackOp op, const std::any&) {
        calls->push_back("event(" + Phase::Name(other) + "," + std::to_string(static_cast<int>(op)) + ")");
    }
};

class StackMachineComponentTest : public test::EngineFixture {
protected:
    Phase* MakeStep(const std::string& name) {
        auto* step = engine::GameObject::Create(name)->AddComponent<Phase>();
        step->calls = &calls;
        return step;
    }
    Calls calls;
};

TEST_F(StackMachineComponentTest, EngineStepsTheTopAndEventsRunBeforeTheTypedHook) {
    auto* machine = engine::GameObject::Create("machine")->AddComponent<StepMachine>();
    Phase* a = MakeStep("A");
    Phase* b = MakeStep("B");
    Listener listener{&calls};
    a->OnEentEvent.Add(decltype(a->OnEentEvent)::Handler::Bind<&Listener::Entered>(&listener));

    machine->Push(a);
    machine->Push(b);
    machine->Pop(1);
    // In these traces 0 is a push and 1 a pop. A push lets the old top leave before the new state
    // is registered and entered. A pop lets B leave and be removed before A is entered again, and
    // A is not registered a second time. The listener on A runs before A's own OnEnter both times.
    EXPECT_EQ(calls, (Calls{"A.register", "event(-,0)", "A.enter(-,0)", "A.leave(B,0)", "B.register", "B.enter(A,0)",
                            "B.leave(A,1)", "B.remove", "event(B,1)", "A.enter(B,1)"}));
    calls.clear();

    Step(0.25f);
    EXPECT_EQ(calls, (Calls{"A.update", "A.late"}));
    // Entering A again restarted its time, so one step of 0.25 is all it shows. B is off the stack
    // and gets no update.
    EXPECT_FLOAT_EQ(static_cast<float>(machine->CurrentStateTime()), 0.25f);
    calls.clear();

    engine::Object::DestroyImmediate(machine->gameObject());
    // Destroying the machine makes the top state leave with no next state and operation 2.
    // OnRemove is not called.
    EXPECT_EQ(calls, (Calls{"A.leave(-,2)"}));
}

TEST_F(StackMachineComponentTest, PushOfADestroyedStateIsRefused) {
    auto* machine = engine::GameObject::Create("machine")->AddComponent<StepMachine>();
    Phase* a = MakeStep("A");
    calls.clear();
    // Destroying the game object takes its component along, so the pointer a now refers to a
    // destroyed state.
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_THROW(machine->Push(a), std::invalid_argument);
    // The refusal comes before any change: the stack stays empty and no hook is called.
    EXPECT_EQ(machine->StateNum(), 0);
    EXPECT_TRUE(calls.empty());
}

// Leaves the enter and leave hooks to the base class, which raises the events under test.
class Door : public BaseComponentState {
public:
    // The number by which SwitchState finds this state.
    std::uint32_t StateId() const override { return 3; }
    void OnRegister(IStateMachine&) override {}
    void OnRemove(IStateMachine&) override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
};

struct DoorListener {
    int entered = 0;
    std::any last;
    void Entered(IState*, const std::any& p1, const std::any&) {
        ++entered;
        last = p1;
    }
};

TEST_F(StackMachineComponentTest, ComponentStateRaisesItsEventsWithTheArgumentsUnchanged) {
    auto* door = engine::GameObject::Create("door")->AddComponent<Door>();
    DoorListener listener;
    // Kept in a variable because the same handler is needed again to remove the listener.
    auto handler = Door::ComponentStateEvent::Handler::Bind<&DoorListener::Entered>(&listener);
    EXPECT_FALSE(door->onEnter.Exists());
    door->onEnter.Add(handler);
    StateMachine machine;
    machine.RegisterState(door);
    machine.SwitchState(3, 42);
    EXPECT_EQ(listener.entered, 1);
    // any_cast<int> throws unless the std::any holds exactly an int, so this also proves that the
    // argument was not converted on its way.
    EXPECT_EQ(std::any_cast<int>(listener.last), 42);
    door->onEnter.Remove(handler);
    // The state has to be left first so that the next switch really enters it again; the count
    // staying at 1 then shows that the listener is gone.
    machine.LeaveState();
    machine.SwitchState(3);
    EXPECT_EQ(listener.entered, 1);
}

}  // namespace
}  // namespace tovrane
