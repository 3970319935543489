/*
 * Exercises NativeMessenger as a queue between any sending thread and the one thread that
 * delivers. Register binds a receiver to an object and method name, Send only queues, and Deliver
 * runs the receivers on the calling thread in the order of sending, returning how many messages
 * were handled. Messages that find no receiver, and receivers that throw, show up in the log, so
 * the fixture captures it.
 */
#include "platform/native/NativeMessenger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"

namespace tovrane::native {
namespace {

class NativeMessengerTest : public ::testing::Test {
protected:
    void SetUp() override {
        messenger.Reset();
        // Lines left by earlier tests would satisfy the Contains checks, so the log is emptied
        // before capture starts.
        engine::LogSink::Instance().Clear();
        engine::LogSink::Instance().SetCapture(true);
    }
    void TearDown() override {
        // The receivers refer to locals of a test body that has already ended, so they are dropped
        // before anything could be delivered to them.
        messenger.Reset();
        engine::LogSink::Instance().SetCapture(false);
        engine::LogSink::Instance().Clear();
    }
    NativeMessenger& messenger = NativeMessenger::Instance();
};

TEST_F(NativeMessengerTest, DeliversToTheNamedMethodOnlyWhenDeliverRuns) {
    std::vector<std::string> got;
    messenger.Register("[Channel]", "onAdEvent", [&](const std::string& text) { got.push_back("ad:" + text); });
    messenger.Register("[Channel]", "shareSuccess", [&](const std::string& text) { got.push_back("share:" + text); });

    // Sent in the opposite order to the registrations, so the expected result shows that sending
    // decides the order.
    messenger.Send("[Channel]", "shareSuccess", "true");
    messenger.Send("[Channel]", "onAdEvent", "e1");
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(messenger.PendingCount(), 2u);

    EXPECT_EQ(messenger.Deliver(), 2u);
    EXPECT_EQ(got, (std::vector<std::string>{"share:true", "ad:e1"}));
    EXPECT_EQ(messenger.Deliver(), 0u);
}

TEST_F(NativeMessengerTest, UnknownObjectOrMethodIsLoggedAndDropped) {
    messenger.Register("[Channel]", "onAdEvent", [](const std::string&) {});
    messenger.Send("[Other]", "onAdEvent", "x");
    messenger.Send("[Channel]", "noSuchMethod", "x");
    // Only messages that reached a receiver count. Both are gone from the queue all the same and
    // are not kept for a receiver that registers later.
    EXPECT_EQ(messenger.Deliver(), 0u);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[NativeMessenger]No receiver for [Other].onAdEvent"));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[NativeMessenger]No receiver for [Channel].noSuchMethod"));
    EXPECT_EQ(messenger.PendingCount(), 0u);
}

TEST_F(NativeMessengerTest, AThrowingReceiverIsLoggedAndTheRestStillArrive) {
    int later = 0;
    messenger.Register("[Channel]", "bad", [](const std::string&) { throw std::runtime_error("boom"); });
    messenger.Register("[Channel]", "good", [&](const std::string&) { ++later; });
    messenger.Send("[Channel]", "bad", "");
    messenger.Send("[Channel]", "good", "");
    // Two messages were queued, but the one whose receiver threw is left out of the count.
    EXPECT_EQ(messenger.Deliver(), 1u);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[NativeMessenger][Channel].bad threw: boom"));
}

TEST_F(NativeMessengerTest, MessagesSentDuringDeliveryWaitForTheNextOne) {
    int count = 0;
    messenger.Register("[Channel]", "echo", [&](const std::string& text) {
        ++count;
        // Sending from within a receiver has to work while Deliver is running. The new message
        // stays queued until the next call, so a receiver that keeps answering itself cannot hold
        // Deliver in an endless loop.
        if (text == "first") messenger.Send("[Channel]", "echo", "second");
    });
    messenger.Send("[Channel]", "echo", "first");
    EXPECT_EQ(messenger.Deliver(), 1u);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(messenger.Deliver(), 1u);
    EXPECT_EQ(count, 2);
}

TEST_F(NativeMessengerTest, UnregisterStopsDelivery) {
    int count = 0;
    messenger.Register("[Channel]", "a", [&](const std::string&) { ++count; });
    messenger.Register("[Channel]", "b", [&](const std::string&) { ++count; });
    // Adds 10 instead of 1, so a final count of 10 means that this receiver ran once and neither
    // of the removed ones ran at all.
    messenger.Register("[Keep]", "a", [&](const std::string&) { count += 10; });
    messenger.Unregister("[Channel]", "a");
    EXPECT_FALSE(messenger.HasReceiver("[Channel]", "a"));
    EXPECT_TRUE(messenger.HasReceiver("[Channel]", "b"));
    messenger.UnregisterObject("[Channel]");
    EXPECT_FALSE(messenger.HasReceiver("[Channel]", "b"));
    messenger.Send("[Channel]", "b", "");
    messenger.Send("[Keep]", "a", "");
    messenger.Deliver();
    EXPECT_EQ(count, 10);
}

TEST_F(NativeMessengerTest, AnOwnerRemovesOnlyWhatIsStillItsOwn) {
    int first = 0;
    int second = 0;
    // Only the addresses of these two matter: they serve as owner marks, and their values are
    // never read.
    int a = 0;
    int b = 0;
    messenger.Register("[Channel]", "m", [&](const std::string&) { ++first; }, &a);
    messenger.Register("[Channel]", "other", [&](const std::string&) { ++first; }, &a);
    // A newer receiver of the same object takes the method over.
    messenger.Register("[Channel]", "m", [&](const std::string&) { ++second; }, &b);
    // The method m now belongs to the second owner, so only the method other is removed. An older
    // owner that goes away late must not take its successor's receiver with it.
    messenger.UnregisterOwner(&a);
    EXPECT_FALSE(messenger.HasReceiver("[Channel]", "other"));
    messenger.Send("[Channel]", "m", "");
    messenger.Deliver();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(NativeMessengerTest, SendsFromManyThreadsAllArriveOnTheDeliveringThreadInPerThreadOrder) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> got;
    bool allOnMain = true;
    // The captured locals need no lock, because receivers run only inside Deliver on this thread
    // and never on the sending ones.
    messenger.Register("[Channel]", "m", [&](const std::string& text) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        got.push_back(text);
    });
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) messenger.Send("[Channel]", "m", std::to_string(t) + ":" + std::to_string(i));
        });
    }
    // All workers are joined first, so a single Deliver must find the full 4 * 200 = 800 messages.
    for (auto& w : workers) w.join();
    EXPECT_EQ(messenger.Deliver(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_TRUE(allOnMain);
    // Holds the index expected next from each thread. Messages of different threads may mix
    // freely, but those of one thread must count up without a gap: "2:17" passes only if 17
    // messages of thread 2 came before it.
    std::vector<int> next(kThreads, 0);
    for (const auto& text : got) {
        int t = std::stoi(text.substr(0, text.find(':')));
        int i = std::stoi(text.substr(text.find(':') + 1));
        EXPECT_EQ(i, next[t]++);
    }
}

}  // namespace
}  // namespace tovrane::native
