/*
 * Checks two ways of calling listeners: a dispatcher keyed by event number, reached through one
 * instance per event class, and WeakEvent, which holds its receivers weakly. Receivers write each
 * call to a shared list of strings, so one comparison covers both the order and the arguments. The
 * dispatcher instance outlives a test and therefore has to be emptied after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event/EventDispatcher.h"
#include "framework/event/WeakEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// Passing the class to its own base gives these tests a separate instance, apart from dispatchers
// of other event classes.
class TestEvents : public EventDispatcher<TestEvents> {};

struct Receiver {
    std::vector<std::string>* calls;
    void Zero() { calls->push_back("zero"); }
    void RemoveSelf() {
        calls->push_back("self");
        // Builds a new delegate instead of keeping the registered one: removal matches by method
        // and receiver, so an equal delegate is enough.
        TestEvents::Instance()->RemoveListener(1, Delegate<void()>::Bind<&Receiver::RemoveSelf>(this));
    }
    void One(int v) { calls->push_back("one" + std::to_string(v)); }
    void Two(int a, const std::string& b) { calls->push_back("two" + std::to_string(a) + b); }
    void Four(int a, int b, int c, int d) { calls->push_back("four" + std::to_string(a + b + c + d)); }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    void TearDown() override {
        // The listeners point to r, which dies with the fixture while the dispatcher lives on, so
        // they must be dropped here.
        TestEvents::Instance()->Dispose();
        engine::LogSink::Instance().SetCapture(false);
    }
    std::vector<std::string> calls;
    Receiver r{&calls};
};

TEST_F(EventDispatcherTest, SelfRemovalDuringADispatchDoesNotDisturbTheOthers) {
    auto* events = TestEvents::Instance();
    events->AddListener(1, Delegate<void()>::Bind<&Receiver::Zero>(&r));
    events->AddListener(1, Delegate<void()>::Bind<&Receiver::RemoveSelf>(&r));
    // The same callback is added a second time on purpose, since the dispatcher keeps duplicates.
    // It also stands right behind the listener that removes itself, where a walk over a shrinking
    // list would skip it.
    events->AddListener(1, Delegate<void()>::Bind<&Receiver::Zero>(&r));
    events->Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "self", "zero"}));
    EXPECT_EQ(events->GetListeners(1)->size(), 2u);

    events->RemoveListener(1, Delegate<void()>::Bind<&Receiver::Zero>(&r));
    events->RemoveListener(1, Delegate<void()>::Bind<&Receiver::Zero>(&r));
    // Once the last listener is gone, the answer is null and not an empty list, so callers must
    // check before they use it.
    EXPECT_EQ(events->GetListeners(1), nullptr);
}

TEST_F(EventDispatcherTest, TypedValuesReachTheirCallbacksAndAWrongShapeIsLoggedOnlyAmongSeveral) {
    auto* events = TestEvents::Instance();
    events->AddListener(2, Delegate<void(int)>::Bind<&Receiver::One>(&r));
    // With a single listener, a callback that cannot take the values makes Dispatch throw.
    EXPECT_THROW(events->Dispatch(2, 1, std::string("x")), std::invalid_argument);

    events->AddListener(2, Delegate<void(int, const std::string&)>::Bind<&Receiver::Two>(&r));
    // With two listeners the mismatch is logged instead: One(int) is passed over, and Two still
    // gets 1 and "x", which gives "two1x".
    events->Dispatch(2, 1, std::string("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"two1x"}));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[EventDispatcher]a callback of event 2"));

    events->AddListener(4, Delegate<void(int, int, int, int)>::Bind<&Receiver::Four>(&r));
    events->Dispatch(4, 1, 2, 3, 4);
    // The sum 1 + 2 + 3 + 4 shows that all four values arrived.
    EXPECT_EQ(calls.back(), "four10");
}

struct Subscriber {
    std::string name;
    std::vector<std::string>* calls;
    void On(const int& v) { calls->push_back(name + std::to_string(v)); }
};

TEST(WeakEventTest, NewestFirstAndDeadEntriesDropOnlyAtInvoke) {
    std::vector<std::string> calls;
    auto a = std::make_shared<Subscriber>(Subscriber{"A", &calls});
    auto b = std::make_shared<Subscriber>(Subscriber{"B", &calls});
    auto c = std::make_shared<Subscriber>(Subscriber{"C", &calls});
    WeakEvent<int> event;
    event.Add<&Subscriber::On>(a);
    event.Add<&Subscriber::On>(b);
    event.Add<&Subscriber::On>(c);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"C1", "B1", "A1"}));

    // Frees the subscriber, because the event holds no owning reference. Its entry stays and is
    // still counted until the next Invoke finds it dead, so Count() is 3 here and 2 after that
    // call.
    b.reset();
    EXPECT_EQ(event.Count(), 3);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"C2", "A2"}));
    EXPECT_EQ(event.Count(), 2);

    // The list is now a, c, a. Remove takes out both entries of a, and c alone is left.
    event.Add<&Subscriber::On>(a);
    event.Remove<&Subscriber::On>(a);
    EXPECT_EQ(event.Count(), 1) << "both entries of a go";
    int statics = 0;
    // A lambda has no receiver whose lifetime could end the entry. The handler is kept in a
    // variable because Remove needs it again.
    auto lambda = WeakEvent<int>::WeakEventHandler::FromLambda([&](const int&) { ++statics; });
    event.Add(lambda);
    event.Invoke(3);
    EXPECT_EQ(statics, 1);
    event.Remove(lambda);
    event.Clear();
    EXPECT_EQ(event.Count(), 0);
}

// Each subscriber gets the argument of the invocation that calls it, also when a newer one
// invokes another event of the same argument type meanwhile.
TEST(WeakEventTest, ANestedInvokeOfTheSameArgumentTypeReplacesTheOuterArgument) {
    std::vector<std::string> calls;
    WeakEvent<int> outer, inner;
    auto old = std::make_shared<Subscriber>(Subscriber{"old", &calls});
    outer.Add<&Subscriber::On>(old);
    // Being newer, the lambda runs before old. Its inner.Invoke(99) replaces the argument for the
    // whole type, although inner has no subscribers, so old is called with 99 and not with 1.
    outer.Add(WeakEvent<int>::WeakEventHandler::FromLambda([&](const int&) { inner.Invoke(99); }));
    outer.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"old99"}));
}

class Watcher : public engine::Component {
public:
    int seen = 0;
    void On(const int& v) { seen += v; }
};

class WeakEventObjectTest : public test::EngineFixture {};

TEST_F(WeakEventObjectTest, ADestroyedComponentIsDropped) {
    auto* watcher = engine::GameObject::Create("w")->AddComponent<Watcher>();
    WeakEvent<int> event;
    // A component is added by plain pointer; whether it is still alive is known from the engine's
    // object, not from a shared_ptr.
    event.Add<&Watcher::On>(watcher);
    event.Invoke(2);
    EXPECT_EQ(watcher->seen, 2);
    engine::Object::DestroyImmediate(watcher);
    event.Invoke(5);
    // Only the count is checked, since watcher must not be read after it was destroyed.
    EXPECT_EQ(event.Count(), 0);
}

}  // namespace
}  // namespace tovrane
