/*
 * Checks how an EventNode attaches, orders, calls and drops its listeners, and how the registry
 * and the teardown by receiver work on top of it. Attach and detach requests are collected and
 * take effect in the node's update, so the tests call Step before they expect a change.
 * QueueEventNow delivers inside the call, while QueueEvent waits for updates when threadSafe is
 * set. Probes record their names in a shared list and can run an action during the call, which is
 * how nested deliveries are made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/event/EventDispatcher.h"
#include "framework/event/EventNode.h"
#include "framework/event/EventNodeRegistry.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using Calls = std::vector<std::string>;

// A listener with a name; its action runs inside the call.
struct Probe {
    std::string name;
    Calls* calls;
    // May be empty; On checks it first, because calling an empty std::function throws.
    std::function<void(NodeEvent&)> action;
    void On(NodeEvent& e) {
        calls->push_back(name);
        if (action) action(e);
    }
    // Each call returns an equal handler for the same probe, so it can be used to detach or look
    // up as well as to attach. It binds the probe's address, which therefore must not change.
    NodeEventHandler handler() { return NodeEventHandler::Bind<&Probe::On>(this); }
};

class EventNodeTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The engine has to be running before the game object below can be created.
        EngineFixture::SetUp();
        node = engine::GameObject::Create("node")->AddComponent<EventNode>();
    }
    Probe& MakeProbe(const std::string& name) {
        // Each probe is allocated on its own, so the returned references and the bound handlers
        // stay valid when the vector grows.
        probes.push_back(std::make_unique<Probe>(Probe{name, &calls, {}}));
        return *probes.back();
    }

    EventNode* node = nullptr;
    Calls calls;
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(EventNodeTest, PriorityOrderHighestFirstAndEqualPrioritiesInAttachOrder) {
    node->AttachListener("e", MakeProbe("p1").handler(), 1);
    node->AttachListener("e", MakeProbe("p5a").handler(), 5);
    node->AttachListener("e", MakeProbe("p5b").handler(), 5);
    node->AttachListener("e", MakeProbe("p3").handler(), 3);
    node->QueueEventNow("e");
    EXPECT_TRUE(calls.empty()) << "attaching waits for the next update";
    // The update takes in the four waiting listeners and sorts them: 5, 5, 3, 1. The two with
    // priority 5 keep their attach order, so p5a comes before p5b.
    Step(0.1f);
    node->QueueEventNow("e");
    EXPECT_EQ(calls, (Calls{"p5a", "p5b", "p3", "p1"}));
}

TEST_F(EventNodeTest, AttachAndDetachInOneFrameEndDetachedAndDuplicatesKeepTheFirst) {
    Probe& a = MakeProbe("a");
    node->AttachListener("e", a.handler());
    // Both requests wait for the same update and are handled in the order they were made, so the
    // detach has the last word.
    node->DetachListener("e", a.handler());
    Step(0.1f);
    EXPECT_FALSE(node->HasListener("e", a.handler()));

    node->AttachListener(42, a.handler(), 1, true);
    // The number 42 and the text "42" name the same event, which makes this a duplicate despite
    // its other priority and once flag.
    node->AttachListener("42", a.handler(), 9, false);
    Step(0.1f);
    EXPECT_TRUE(LogContains(" is already in list for event: 42"));
    node->QueueEventNow("42");
    // Finds no listener any more: the first attachment was made with once, and the delivery just
    // before used it up.
    node->QueueEventNow(42);
    EXPECT_EQ(calls, (Calls{"a"})) << "the first attachment (once) holds";
}

TEST_F(EventNodeTest, StopPropagationKeepsLaterOnceListenersAndOnceGoesEvenWhenStoppedAfterIt) {
    Probe& once = MakeProbe("once");
    Probe& stopper = MakeProbe("stopper");
    Probe& laterOnce = MakeProbe("laterOnce");
    stopper.action = [](NodeEvent& e) { e.StopPropagation(); };
    node->AttachListener("e", once.handler(), 3, true);
    node->AttachListener("e", stopper.handler(), 2);
    node->AttachListener("e", laterOnce.handler(), 1, true);
    Step(0.1f);
    // The first event calls once and removes it, then stopper ends the walk before laterOnce. The
    // second event calls only stopper. A once-listener is spent by being called, not by the event
    // passing, so laterOnce is still attached.
    node->QueueEventNow("e");
    node->QueueEventNow("e");
    EXPECT_EQ(calls, (Calls{"once", "stopper", "stopper"}));
    EXPECT_FALSE(node->HasListener("e", once.handler()));
    EXPECT_TRUE(node->HasListener("e", laterOnce.handler()));
}

TEST_F(EventNodeTest, NestedDeliveryOfAOnceListenerCallsItAgainAndTheOuterWalkEndsEarly) {
    Probe& a = MakeProbe("a");
    Probe& b = MakeProbe("b");
    int depth = 0;
    a.action = [&](NodeEvent&) {
        // Only the first call sends the event again; without the counter, the listener would call
        // itself without end.
        if (depth++ == 0) node->QueueEventNow("e");
    };
    node->AttachListener("e", a.handler(), 2, true);
    node->AttachListener("e", b.handler(), 1);
    Step(0.1f);
    node->QueueEventNow("e");
    // The outer walk calls a, whose nested event calls a again, because it is removed only after
    // its call, and then b. Back in the outer walk a is already gone, and the walk stops there;
    // going on would add a second "b".
    EXPECT_EQ(calls, (Calls{"a", "a", "b"}));
    EXPECT_FALSE(node->HasListener("e", a.handler()));
    EXPECT_TRUE(node->HasListener("e", b.handler()));
}

// The once-listener a is removed by the nested delivery; what a asks for afterwards must not turn
// the outer removal onto someone else (here: b on another event).
TEST_F(EventNodeTest, OuterOnceRemovalAfterANestedOneLeavesUnrelatedListenersAttached) {
    Probe& a = MakeProbe("a");
    Probe& b = MakeProbe("b");
    Probe& c = MakeProbe("c");
    int depth = 0;
    a.action = [&](NodeEvent&) {
        // The nested call returns here, so the lines below run once, after the nested delivery has
        // already removed a.
        if (depth++ > 0) return;
        node->QueueEventNow("e");
        // b already listens to "x", so this request is a duplicate. It is still waiting when the
        // outer walk comes to its own removal of a.
        node->AttachListener("x", b.handler());
    };
    node->AttachListener("e", a.handler(), 2, true);
    node->AttachListener("e", c.handler(), 1);
    node->AttachListener("x", b.handler());
    Step(0.1f);
    node->QueueEventNow("e");
    // Handles the requests made during the delivery. b must still be attached exactly once, which
    // the single "b" at the end confirms.
    Step(0.1f);
    EXPECT_FALSE(node->HasListener("e", a.handler()));
    EXPECT_TRUE(node->HasListener("e", c.handler()));
    EXPECT_TRUE(node->HasListener("x", b.handler()));
    calls.clear();
    node->QueueEventNow("x");
    EXPECT_EQ(calls, (Calls{"b"}));
}

TEST_F(EventNodeTest, ThreadSafeQueueSwapsSoEventsArriveOneUpdateAfterTheSwap) {
    // Makes QueueEvent store events for later updates instead of delivering them inside the call.
    node->threadSafe = true;
    Probe& a = MakeProbe("a");
    a.action = [&](NodeEvent& e) {
        if (e.name() == "first") node->QueueEvent("second");
    };
    node->AttachListener("first", a.handler());
    node->AttachListener("second", a.handler());
    Step(0.1f);

    node->QueueEvent("first");
    EXPECT_TRUE(calls.empty());
    Step(0.1f);  // swap: first moves to the outgoing queue
    EXPECT_TRUE(calls.empty());
    Step(0.1f);  // first delivered; second, queued by its listener, is swapped at the end
    EXPECT_EQ(calls, (Calls{"a"}));
    // Delivers second, one update after it was swapped, as happened with first.
    Step(0.1f);
    EXPECT_EQ(calls, (Calls{"a", "a"}));

    node->threadSafe = false;
    // Adds two calls to the two already recorded: one for first and one for second, which its
    // action sends and which is delivered inside the same call.
    node->QueueEvent("first", 5);
    EXPECT_EQ(calls.size(), 4u) << "without thread safety QueueEvent delivers at once, the nested one too";
}

TEST_F(EventNodeTest, InactiveNodeKeepsItsQueuedEventsAndValuesReachTheListener) {
    node->threadSafe = true;
    int seen = 0;
    Probe& a = MakeProbe("a");
    a.action = [&](NodeEvent& e) {
        if (const int* v = e.Value<int>()) seen = *v;
        // Value answers null for a type other than the stored one; it does not convert or throw.
        EXPECT_EQ(e.Value<std::string>(), nullptr);
    };
    node->AttachListener("v", a.handler());
    Step(0.1f);
    node->QueueEvent("v", 7);
    node->gameObject()->SetActive(false);
    // An inactive node gets no updates, so three frames neither deliver nor lose the event.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(calls.empty());
    node->gameObject()->SetActive(true);
    // Two frames are needed: one to swap the queues and one to deliver.
    StepFrames(2, 0.1f);
    EXPECT_EQ(seen, 7);
}

TEST_F(EventNodeTest, DetachWithoutListenerOrNameLogsTheError) {
    node->DetachListener("", MakeProbe("a").handler());
    // An empty handler is refused like the empty event name above. The requests themselves return
    // normally, and the error is looked for after the update.
    node->DetachListener("e", NodeEventHandler());
    Step(0.1f);
    EXPECT_TRUE(LogContains("回调函数或者 事件类型不能为空"));
}

TEST_F(EventNodeTest, RegistrySeesOnlyAttachedListeners) {
    EventNodeRegistry registry;
    Probe& a = MakeProbe("a");
    registry.AddListener(node, a.handler(), "e");
    // The registry asks the node whether the listener is attached. It is not yet, so the repeated
    // call gets through and a second record is kept.
    registry.AddListener(node, a.handler(), "e");
    EXPECT_EQ(registry.Records().size(), 2u) << "the first attach is still pending";
    registry.RemoveListener(node, a.handler(), "e");
    // Removal asks the node too: with nothing attached so far, both records stay.
    EXPECT_EQ(registry.Records().size(), 2u);
    Step(0.1f);
    // The update attaches the first request and logs the second as a duplicate.
    EXPECT_TRUE(LogContains("LogicNode, AttachListenerNow: "));
    EXPECT_TRUE(node->HasListener("e", a.handler()));

    registry.AddListener(node, a.handler(), "e");
    // Now that the listener is attached, the registry refuses the duplicate at once, without
    // waiting for an update.
    EXPECT_TRUE(LogContains("添加消息失败重复添加消息id=e"));
    registry.RemoveListener(node, a.handler(), "e");
    // A single removal clears both records, while the node itself lets go of the listener only in
    // the next update.
    EXPECT_TRUE(registry.Records().empty());
    Step(0.1f);
    EXPECT_FALSE(node->HasListener("e", a.handler()));

    registry.AddListener(node, a.handler(), 42);
    Step(0.1f);
    // A record can detach its own listener. It was added under the number 42 and is looked up as
    // "42" below.
    registry.Records().front().Detach();
    Step(0.1f);
    EXPECT_FALSE(node->HasListener("42", a.handler()));
}

}  // namespace
}  // namespace tovrane

namespace tovrane {
namespace {

// A dispatcher class of its own, so the counts below include no listeners from other tests.
class TeardownEvents : public EventDispatcher<TeardownEvents> {};

TEST_F(EventNodeTest, TeardownByReceiverDropsAttachedAndPendingListeners) {
    Probe& gone = MakeProbe("gone");
    Probe& stays = MakeProbe("stays");
    node->AttachListener("e", gone.handler());
    node->AttachListener("e", stays.handler());
    Step(0.1f);
    // No Step follows, so this attachment is still waiting when the receiver is released.
    node->AttachListener("f", gone.handler());
    EXPECT_TRUE(node->HoldsReceiver(engine::ReceiverId(&gone)));
    // Counts one attached listener on "e" and one waiting on "f". The waiting one has to go as
    // well, or the next update would attach a receiver that has already been given up.
    EXPECT_EQ(engine::ListenerHolders::Release(engine::ReceiverId(&gone), "Probe"), 2u);
    Step(0.1f);
    EXPECT_FALSE(node->HasListener("f", gone.handler()));
    node->QueueEventNow("e");
    EXPECT_EQ(calls, (Calls{"stays"}));

    auto* events = TeardownEvents::Instance();
    events->AddListener(1, Delegate<void(NodeEvent&)>::Bind<&Probe::On>(&gone));
    events->AddListener(1, Delegate<void(NodeEvent&)>::Bind<&Probe::On>(&stays));
    EXPECT_EQ(events->RemoveReceiver(engine::ReceiverId(&gone)), 1u);
    EXPECT_EQ(events->GetListeners(1)->size(), 1u);
    EXPECT_EQ(events->RemoveReceiver(engine::ReceiverId(&stays)), 1u);
    // Removing the last receiver also removes the event's list, as RemoveListener does.
    EXPECT_EQ(events->GetListeners(1), nullptr);
    // Leaves nothing behind in the instance, which lives longer than the probes.
    events->Dispose();
}

}  // namespace
}  // namespace tovrane
