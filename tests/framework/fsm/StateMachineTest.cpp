/*
 * Checks two state machines by having test states and a switch handler append one line per
 * callback to a shared list, then comparing the whole list, so a missing call, an extra one or a
 * changed order all fail. NameOf and Text turn states and parameters into the words of those
 * lines, with "-" for none. The plain machine registers its states up front and switches between
 * them by id. The stack machine takes states as they are pushed and tells them through an
 * operation whether they are being pushed, popped or stopped. Tests clear the list after their
 * setup steps so that only the calls under test remain.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/fsm/BaseStackState.h"
#include "framework/fsm/StackMachine.h"
#include "framework/fsm/StateMachine.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using Calls = std::vector<std::string>;

// Declared ahead of the state classes because their callbacks use it, while its body needs both
// classes complete for the casts.
std::string NameOf(IState* state);

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so the types
// can be tried in turn. The match is exact: a bare string literal would arrive as const char* and
// print as "?", which is why the tests wrap their text in std::string.
std::string Text(const std::any& value) {
    if (!value.has_value()) return "-";
    if (const auto* op = std::any_cast<StackOp>(&value)) {
        switch (*op) {
            case StackOp::Push: return "Push";
            case StackOp::Pop: return "Pop";
            case StackOp::Stop: return "Stop";
        }
    }
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    return "?";
}

// Appends "name.callback" to the fixture's list. The optional hooks run after their line is
// recorded, so a test can look at the machine from inside a switch.
class PlainState : public IState {
public:
    PlainState(std::string name, std::uint32_t id, Calls& calls) : name_(std::move(name)), id_(id), calls_(calls) {}
    std::uint32_t StateId() const override { return id_; }
    void OnRegister(IStateMachine&) override { calls_.push_back(name_ + ".register"); }
    void OnRemove(IStateMachine&) override { calls_.push_back(name_ + ".remove"); }
    void OnEnter(IState* previous, const std::any& p1, const std::any& p2) override {
        calls_.push_back(name_ + ".enter(" + NameOf(previous) + "," + Text(p1) + "," + Text(p2) + ")");
        // Calling an empty std::function throws, and most tests leave the hook unset, so it is
        // tested first.
        if (onEnter) onEnter();
    }
    void OnLeave(IState* next, const std::any& p1, const std::any& p2) override {
        calls_.push_back(name_ + ".leave(" + NameOf(next) + "," + Text(p1) + "," + Text(p2) + ")");
        if (onLeave) onLeave();
    }
    void OnUpdate() override { calls_.push_back(name_ + ".update"); }
    void OnFixedUpdate() override { calls_.push_back(name_ + ".fixed"); }
    void OnLateUpdate() override { calls_.push_back(name_ + ".late"); }

    const std::string& name() const { return name_; }
    std::function<void()> onEnter, onLeave;

private:
    std::string name_;
    std::uint32_t id_;
    Calls& calls_;
};

class StackState : public BaseStackState {
public:
    StackState(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    void OnRegister(IStateMachine&) override { calls_.push_back(name_ + ".register"); }
    void OnRemove(IStateMachine&) override { calls_.push_back(name_ + ".remove"); }
    void OnEnter(IState* previous, StackOp op, const std::any& param) override {
        // The operation is wrapped in std::any so that the same Text prints it as prints the free
        // parameter.
        calls_.push_back(name_ + ".enter(" + NameOf(previous) + "," + Text(std::any(op)) + "," + Text(param) + ")");
    }
    void OnLeave(IState* next, StackOp op, const std::any& param) override {
        calls_.push_back(name_ + ".leave(" + NameOf(next) + "," + Text(std::any(op)) + "," + Text(param) + ")");
    }
    void OnUpdate() override { calls_.push_back(name_ + ".update"); }
    void OnFixedUpdate() override { calls_.push_back(name_ + ".fixed"); }
    void OnLateUpdate() override { calls_.push_back(name_ + ".late"); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    Calls& calls_;
};

// Neither state class derives from the other, so at most one cast succeeds and their order does
// not matter.
std::string NameOf(IState* state) {
    if (state == nullptr) return "-";
    if (auto* plain = dynamic_cast<PlainState*>(state)) return plain->name();
    if (auto* stack = dynamic_cast<StackState*>(state)) return stack->name();
    return "?";
}

// Stands in for the listener of a switch. The handler is bound to this object by address, so it
// has to stay alive as long as the machine may call it.
struct Recorder {
    Calls* calls;
    void Switched(IState* from, IState* to, const std::any& p1, const std::any& p2) {
        calls->push_back("handler(" + NameOf(from) + "," + NameOf(to) + "," + Text(p1) + "," + Text(p2) + ")");
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    // Clearing the captured log keeps messages of an earlier test from satisfying Contains.
    // Registering records "A.register" and "B.register", so the list is emptied last.
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
        machine.switchStateHandler = SwitchStateHandler::Bind<&Recorder::Switched>(&recorder);
        machine.RegisterState(&a);
        machine.RegisterState(&b);
        calls.clear();
    }
    void TearDown() override { engine::LogSink::Instance().SetCapture(false); }

    // The order of these members matters: the states and the recorder refer to the list, so it
    // comes first, and the machine comes last so that it is destroyed before the states it points
    // to.
    Calls calls;
    Recorder recorder{&calls};
    PlainState a{"A", 1, calls};
    PlainState b{"B", 2, calls};
    StateMachine machine;
};

TEST_F(StateMachineTest, SwitchesLeaveThenEnterThenHandlerAndRefuseTheCurrentOrUnknownId) {
    // There is no state to leave yet, so no leave line appears and the previous state prints as
    // "-".
    EXPECT_TRUE(machine.SwitchState(1, std::string("x"), 3));
    EXPECT_EQ(calls, (Calls{"A.enter(-,x,3)", "handler(-,A,x,3)"}));
    calls.clear();

    IState* currentInsideLeave = nullptr;
    // Asks the machine for its current state while A is still being left. The answer is already B,
    // so a state's OnLeave can't find itself through CurrentState.
    a.onLeave = [&] { currentInsideLeave = machine.CurrentState(); };
    EXPECT_TRUE(machine.SwitchState(2));
    EXPECT_EQ(calls, (Calls{"A.leave(B,-,-)", "B.enter(A,-,-)", "handler(A,B,-,-)"}));
    EXPECT_EQ(currentInsideLeave, &b);
    calls.clear();

    // Id 2 is already current and 99 was never registered. Both are refused without a callback,
    // and the current state stays as it was.
    EXPECT_FALSE(machine.SwitchState(2));
    EXPECT_FALSE(machine.SwitchState(99));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine.CurrentStateId(), 2u);
}

TEST_F(StateMachineTest, RegisterRefusesNullAndADuplicateIdWithTheIdAppended) {
    // Two different objects share id 7. The second is refused before its OnRegister runs, so only
    // "A2.register" is recorded and the id still leads to the first object.
    PlainState again{"A2", 7, calls};
    PlainState clash{"A3", 7, calls};
    EXPECT_FALSE(machine.RegisterState(nullptr));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("注册状态 不能为空"));
    EXPECT_TRUE(machine.RegisterState(&again));
    EXPECT_FALSE(machine.RegisterState(&clash));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("这个状态已经注册过了 不能重复注册7"));
    EXPECT_EQ(calls, (Calls{"A2.register"}));
    EXPECT_EQ(machine.GetState(7), &again);
}

TEST_F(StateMachineTest, RemovingTheCurrentStateCallsOnlyOnRemoveAndLeaveStateCallsNoHandler) {
    machine.SwitchState(1);
    calls.clear();
    // Taking out the current state gives it no OnLeave and calls no handler. Afterwards the id
    // reads 0 and the pointer is null, and a second removal finds nothing under that id.
    EXPECT_TRUE(machine.RemoveState(1));
    EXPECT_FALSE(machine.RemoveState(1));
    EXPECT_EQ(calls, (Calls{"A.remove"}));
    EXPECT_EQ(machine.CurrentStateId(), 0u);
    EXPECT_EQ(machine.CurrentState(), nullptr);

    machine.SwitchState(2);
    calls.clear();
    machine.LeaveState(std::string("p"));
    EXPECT_EQ(calls, (Calls{"B.leave(-,p,-)"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, DisposeLeavesTheCurrentStateWithoutRemovesOrHandler) {
    machine.SwitchState(1);
    calls.clear();
    machine.Dispose();
    EXPECT_EQ(calls, (Calls{"A.leave(-,-,-)"}));
    // B was never current, yet it can't be found either: disposing drops the registrations without
    // calling OnRemove.
    EXPECT_EQ(machine.GetState(2), nullptr);
}

class StackMachineTest : public ::testing::Test {
protected:
    void SetUp() override { machine.BetweenSwitchState() = SwitchStateHandler::Bind<&Recorder::Switched>(&recorder); }

    // Leaves A at the bottom and C on top, with the lines of the pushes themselves dropped.
    void PushAll() {
        machine.Push(&a, 1);
        machine.Push(&b, 2);
        machine.Push(&c, 3);
        calls.clear();
    }

    Calls calls;
    Recorder recorder{&calls};
    StackState a{"A", calls};
    StackState b{"B", calls};
    StackState c{"C", calls};
    StackMachine<StackState> machine;
};

TEST_F(StackMachineTest, PushLeavesTheOldTopThenHandlerThenRegistersAndEnters) {
    machine.Push(&a, 1);
    EXPECT_EQ(calls, (Calls{"handler(-,A,Push,1)", "A.register", "A.enter(-,Push,1)"}));
    calls.clear();
    // A value other than 0 is set first, so that the reset by the next push can be seen.
    machine.SetCurrentStateTime(5);
    machine.Push(&b, 2);
    EXPECT_EQ(calls, (Calls{"A.leave(B,Push,2)", "handler(A,B,Push,2)", "B.register", "B.enter(A,Push,2)"}));
    EXPECT_EQ(machine.CurrentStateTime(), 0);
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(machine.UnderState(), &a);
}

// One pop of count states from the three pushed, with the calls it must cause and the stack it
// must leave.
struct PopCase {
    int count;
    Calls expected;
    std::string top;  // "-": empty afterwards
    int left;
};

// When several states go at once, each is told the state that will finally be on top, not its
// neighbour: popping 2 tells both C and B that A is next, while A hears that B, the last one
// popped, came before. Popping 0 enters C again with no previous state. Unlike a push, the handler
// comes last.
TEST_F(StackMachineTest, PopCallsLeaveRemoveEachThenEnterTheNewTopThenHandler) {
    const std::vector<PopCase> cases = {
        {0, {"C.enter(-,Pop,p)", "handler(-,C,Pop,p)"}, "C", 3},
        {1, {"C.leave(B,Pop,p)", "C.remove", "B.enter(C,Pop,p)", "handler(C,B,Pop,p)"}, "B", 2},
        {2,
         {"C.leave(A,Pop,p)", "C.remove", "B.leave(A,Pop,p)", "B.remove", "A.enter(B,Pop,p)", "handler(B,A,Pop,p)"},
         "A",
         1},
        {3,
         {"C.leave(-,Pop,p)", "C.remove", "B.leave(-,Pop,p)", "B.remove", "A.leave(-,Pop,p)", "A.remove",
          "handler(A,-,Pop,p)"},
         "-",
         0},
    };
    for (const PopCase& pc : cases) {
        SCOPED_TRACE(pc.count);
        while (machine.StateNum() > 0) machine.Pop(1);
        // The loop above empties the stack, so the same three objects can be pushed again for each
        // case.
        PushAll();
        // Set after the pushes because each of them puts the time back to 0.
        machine.SetCurrentStateTime(4);
        machine.Pop(pc.count, std::string("p"));
        EXPECT_EQ(calls, pc.expected);
        EXPECT_EQ(NameOf(machine.CurrentState()), pc.top);
        EXPECT_EQ(machine.StateNum(), pc.left);
        EXPECT_EQ(machine.CurrentStateTime(), 4) << "a pop does not reset the state time";
    }
}

TEST_F(StackMachineTest, RefusalsThrowAndChangeNothing) {
    PushAll();
    // FAIL ends the test when nothing is thrown. Catching by hand lets the message be checked
    // along with the type.
    try {
        machine.Pop(4);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "要弹出的个数超出总个数");
    }
    try {
        machine.Push(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "压入堆栈的状态不能是空状态");
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine.StateNum(), 3);
    // Indexes count from the bottom: 0 is A, and 3 is one past the top of three states, which
    // yields null.
    EXPECT_EQ(machine.GetState(3), nullptr);
    EXPECT_EQ(machine.GetState(0), &a);
}

TEST_F(StackMachineTest, StepsReachOnlyTheTopAndDisposeStopsOnlyTheTop) {
    StackMachine<StackState> empty;
    // With no state on the stack a tick adds no time, so the clock stays at 0 instead of reaching
    // 0.5.
    empty.Tick(0.5f);
    EXPECT_EQ(empty.CurrentStateTime(), 0);

    PushAll();
    machine.Tick(0.25f);
    machine.LateTick();
    machine.FixedTick();
    EXPECT_EQ(calls, (Calls{"C.update", "C.late", "C.fixed"}));
    EXPECT_DOUBLE_EQ(machine.CurrentStateTime(), 0.25);
    calls.clear();

    machine.Dispose();
    // A and B go without any callback; only the top hears the Stop.
    EXPECT_EQ(calls, (Calls{"C.leave(-,Stop,-)"}));
    EXPECT_EQ(machine.StateNum(), 0);
    EXPECT_EQ(machine.UnderState(), nullptr);
}

}  // namespace
}  // namespace tovrane
