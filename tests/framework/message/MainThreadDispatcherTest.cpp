/*
 * Exercises the queued dispatcher: Dispatch may be called from any thread and only stores the
 * message, and OnUpdate on the main thread delivers what is stored in posting order. The tests pin
 * down when listeners are looked up, once at posting and again at delivery, and what happens to
 * the queue on Clear, on a throwing listener and on posts made during delivery. Most use a private
 * dispatcher in the fixture and record what arrives in seen, which the listeners touch only from
 * within OnUpdate.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/MsgParam.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

// A dispatcher type with bare numbers as ids. It is a fixture member, so each test starts with
// empty tables and an empty queue.
class QueuedDispatcher : public BaseMainThreadDispatcher<QueuedDispatcher, std::uint32_t> {};
using Listener = QueuedDispatcher::Listener;

constexpr std::uint32_t kMsg = 1;
constexpr std::uint32_t kOther = 2;

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    // The log sink is shared, so capturing is switched off again for whatever runs next.
    void TearDown() override { engine::LogSink::Instance().SetCapture(false); }

    // Records -1 when the payload is missing or not an int, so a lost payload shows up as a wrong
    // value and not as a missing call. Each call makes a separate listener.
    Listener Record() {
        return Listener::FromLambda([this](const std::any& p) {
            const int* v = ParamAs<int>(p);
            seen.push_back(v ? *v : -1);
        });
    }

    QueuedDispatcher dispatcher;
    std::vector<int> seen;
};

TEST_F(MainThreadDispatcherTest, PostedMessagesWaitForTheFrameUpdate) {
    dispatcher.AddListener(kMsg, Record());
    dispatcher.Dispatch(kMsg, 1);
    dispatcher.Dispatch(kMsg, 2);
    EXPECT_TRUE(seen.empty());
    dispatcher.OnUpdate();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadDispatcherTest, MessageWithoutListenerIsDroppedAtPosting) {
    // With no listener at this moment the message never enters the queue, so the one added next
    // hears nothing.
    dispatcher.Dispatch(kMsg, 1);
    dispatcher.AddListener(kMsg, Record());
    dispatcher.OnUpdate();
    EXPECT_TRUE(seen.empty());
}

// The join comes before the update, so all 101 messages, 0 from this thread and 1 to 100 from the
// worker, are queued by then.
TEST_F(MainThreadDispatcherTest, WorkerThreadPostsArriveInPostOrderAfterEarlierOnes) {
    dispatcher.AddListener(kMsg, Record());
    dispatcher.Dispatch(kMsg, 0);
    std::thread worker([this] {
        for (int i = 1; i <= 100; ++i) dispatcher.Dispatch(kMsg, i);
    });
    worker.join();
    EXPECT_TRUE(seen.empty());
    dispatcher.OnUpdate();
    ASSERT_EQ(seen.size(), 101u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

// OnUpdate also takes messages that listeners post while it runs; nothing is held over to the next
// frame.
TEST_F(MainThreadDispatcherTest, PostDuringDeliveryIsDeliveredInTheSameUpdate) {
    dispatcher.AddListener(kMsg,
                           Listener::FromLambda([this](const std::any&) { dispatcher.Dispatch(kOther, 5); }));
    dispatcher.AddListener(kOther, Record());
    dispatcher.Dispatch(kMsg);
    dispatcher.OnUpdate();
    EXPECT_EQ(seen, (std::vector<int>{5}));
}

TEST_F(MainThreadDispatcherTest, OnceListenerHearsOnlyTheFirstDelivered) {
    dispatcher.AddOnceListener(kMsg, Record());
    dispatcher.Dispatch(kMsg, 1);
    dispatcher.Dispatch(kMsg, 2);  // still heard by the once table when posted
    // Both messages passed the check at posting. Delivering 1 removes the once listener, so 2
    // finds nobody and is dropped silently.
    dispatcher.OnUpdate();
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(MainThreadDispatcherTest, ClearDropsPendingMessages) {
    dispatcher.AddListener(kMsg, Record());
    dispatcher.Dispatch(kMsg, 1);
    dispatcher.Clear();
    // Listening again matters: without it, seen would stay empty even if the old message were
    // still queued.
    dispatcher.AddListener(kMsg, Record());
    dispatcher.OnUpdate();
    EXPECT_TRUE(seen.empty());
}

TEST_F(MainThreadDispatcherTest, ThrowingListenersFollowTheDispatchRules) {
    dispatcher.AddListener(kMsg,
                           Listener::FromLambda([](const std::any&) { throw std::runtime_error("lone"); }));
    dispatcher.AddListener(kOther,
                           Listener::FromLambda([](const std::any&) { throw std::runtime_error("shared"); }));
    dispatcher.AddListener(kOther, Record());
    dispatcher.Dispatch(kOther, 1);
    dispatcher.Dispatch(kMsg);
    dispatcher.Dispatch(kOther, 2);
    // The queue holds kOther 1, kMsg, kOther 2. The first has two listeners, so the exception is
    // logged and the recorder still runs. The second has a lone listener, so its exception leaves
    // OnUpdate with that message already taken off, and one message stays pending for the next
    // update.
    EXPECT_THROW(dispatcher.OnUpdate(), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[BaseMainThreadDispatcher]Dispatch Exception: shared"));
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    dispatcher.OnUpdate();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// Posting threads check the tables while the main thread keeps changing them.
TEST_F(MainThreadDispatcherTest, PostingWhileListenersChangeIsSafe) {
    std::atomic<bool> done{false};
    std::atomic<int> delivered{0};
    auto counter = Listener::FromLambda([&](const std::any&) { delivered.fetch_add(1); });
    dispatcher.AddListener(kMsg, counter);
    std::thread poster([&] {
        for (int i = 0; i < 20000; ++i) dispatcher.Dispatch(kMsg, i);
        done = true;
    });
    int churn = 0;
    while (!done) {
        auto extra = Listener::FromLambda([](const std::any&) {});
        // Ids run from 100 to 149, for example churn 53 gives 103, and never touch kMsg. Its
        // counter stays registered throughout, so no post may be dropped.
        dispatcher.AddListener(static_cast<std::uint32_t>(100 + churn % 50), extra);
        dispatcher.RemoveListener(static_cast<std::uint32_t>(100 + churn % 50), extra);
        ++churn;
        dispatcher.OnUpdate();
    }
    poster.join();
    // The loop can end with messages still queued, because done may be set after its last update.
    dispatcher.OnUpdate();
    EXPECT_EQ(delivered.load(), 20000);
}

TEST_F(MainThreadDispatcherTest, SingletonsAreSeparateQueues) {
    auto& main = MainThreadDispatcher::Instance();
    auto& channel = ChannelDispatcher::Instance();
    // These two are process-wide, so listeners or messages from earlier tests are removed first.
    main.Clear();
    channel.Clear();
    main.AddListener(MainThreadMsg::AppFocusGained,
                     MainThreadDispatcher::Listener::FromLambda([this](const std::any& p) {
                         const bool* focused = ParamAs<bool>(p);
                         seen.push_back(focused && *focused ? 1 : 0);
                     }));
    // The same number on the other queued dispatcher names another message.
    channel.Dispatch(ChannelMsgId{MainThreadMsg::AppFocusGained}, true);
    main.Dispatch(MainThreadMsg::AppFocusGained, true);
    channel.OnUpdate();
    EXPECT_TRUE(seen.empty());
    main.OnUpdate();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    // The listener captured this fixture, so it must not stay in the singleton after the test.
    main.Clear();
}

}  // namespace
}  // namespace tovrane
