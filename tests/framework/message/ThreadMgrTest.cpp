/*
 * Runs actions through a manager that queues work for the main thread and runs other work on a
 * limited number of pool threads. Main actions wait for Update, whose argument is the current time
 * in seconds and not the length of a frame; delays are counted from the time last given. Pool work
 * hands its results back by queueing a main action. The tests act as the main loop by calling
 * Update themselves, and watch RunningCount to learn when pool work has ended.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/message/ThreadMgr.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using Action = ThreadMgr::Action;

// Cross-thread results are awaited with a bound, never a fixed sleep.
template <typename Cond>
bool WaitFor(Cond cond) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock, so one that already holds succeeds at once.
    while (!cond()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

class ThreadMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        // Lines left by an earlier test could otherwise satisfy a Contains check.
        engine::LogSink::Instance().Clear();
    }
    void TearDown() override { engine::LogSink::Instance().SetCapture(false); }

    // The name is copied because the action runs after this call has returned. The vector has no
    // lock, so these actions belong on the main thread only.
    Action Push(std::string name) {
        return Action::FromLambda([this, name] { calls.push_back(name); });
    }

    ThreadMgr mgr;
    std::vector<std::string> calls;
};

TEST_F(ThreadMgrTest, MainActionsRunInTheNextUpdateInOrder) {
    mgr.RunMainThread(Push("a"));
    mgr.RunMainThread(Action::FromLambda([this] {
        calls.push_back("b");
        // Work queued during an Update goes into the next one, so an action that queues itself
        // again cannot keep a single Update running.
        mgr.RunMainThread(Push("later"));
    }));
    EXPECT_TRUE(calls.empty());
    mgr.Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    mgr.Update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "later"}));
}

TEST_F(ThreadMgrTest, DelayedActionsRunWhenDueInAddedOrder) {
    // Sets the time to 1.0, which makes "a" due at 1.5 and "b" at 1.1.
    mgr.Update(1.0f);
    mgr.RunMainThread(0.5f, Push("a"));
    mgr.RunMainThread(0.1f, Push("b"));
    mgr.Update(1.05f);
    EXPECT_TRUE(calls.empty());
    // Meeting the due time exactly is enough.
    mgr.Update(1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    mgr.Update(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    calls.clear();
    // The time now stands at 1.5, so these are due at 2.0 and 1.6. Sorting by due time would put
    // "b" first.
    mgr.RunMainThread(0.5f, Push("a"));
    mgr.RunMainThread(0.1f, Push("b"));
    mgr.Update(2.1f);  // both due at once: added order
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ThreadMgrTest, NegativeDelayRunsInTheNextUpdate) {
    mgr.Update(3.0f);
    mgr.RunMainThread(-1.0f, Push("n"));
    // The time does not have to advance for an overdue action to run.
    mgr.Update(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"n"}));
}

TEST_F(ThreadMgrTest, ThrowingActionIsLoggedAndTheRestOfTheBatchRuns) {
    mgr.RunMainThread(Action::FromLambda([] { throw std::runtime_error("main boom"); }));
    mgr.RunMainThread(Push("after"));
    // The delayed actions get a thrower of their own, so both ways into the main thread are shown
    // to catch per action and not per batch.
    mgr.RunMainThread(-1.0f, Action::FromLambda([] { throw std::runtime_error("due boom"); }));
    mgr.RunMainThread(-1.0f, Push("due after"));
    mgr.Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "due after"}));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[ThreadMgr]RunMainThread Exception: main boom"));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[ThreadMgr]RunMainThread Exception: due boom"));
}

TEST_F(ThreadMgrTest, AsyncWorkRunsOffThreadAndHandsBackToMain) {
    const auto mainId = std::this_thread::get_id();
    std::atomic<bool> ranElsewhere{false};
    std::atomic<bool> handedBack{false};
    // Needs no atomic: it is written inside Update and read afterwards, both on this thread.
    std::thread::id backOn;
    mgr.RunAsyncThread(Action::FromLambda([&] {
        ranElsewhere = std::this_thread::get_id() != mainId;
        mgr.RunMainThread(Action::FromLambda([&] {
            backOn = std::this_thread::get_id();
            handedBack = true;
        }));
    }));
    // The flag rules out a zero count seen before the action ran. Once both hold, the hand-back is
    // already queued.
    ASSERT_TRUE(WaitFor([&] { return mgr.RunningCount() == 0 && ranElsewhere.load(); }));
    EXPECT_FALSE(handedBack);
    mgr.Update(0.0f);
    EXPECT_TRUE(handedBack);
    EXPECT_EQ(backOn, mainId);
}

TEST_F(ThreadMgrTest, AsyncFailureIsLoggedAndReleasesItsSlot) {
    mgr.RunAsyncThread(Action::FromLambda([] { throw std::runtime_error("pool boom"); }));
    ASSERT_TRUE(WaitFor([&] {
        return engine::LogSink::Instance().Contains("[ThreadMgr]RunAsyncThread Exception: pool boom");
    }));
    // Waited for separately, so the test does not depend on whether the log line or the freed slot
    // comes first.
    ASSERT_TRUE(WaitFor([&] { return mgr.RunningCount() == 0; }));
}

TEST_F(ThreadMgrTest, NinthAsyncActionWaitsForAFreeSlot) {
    std::mutex gateMutex;
    std::condition_variable gateCv;
    bool open = false;
    std::atomic<int> started{0};
    auto blocker = Action::FromLambda([&] {
        // Counted before blocking, so a full count means that each slot is held by an action that
        // has really started.
        started.fetch_add(1);
        std::unique_lock lock(gateMutex);
        gateCv.wait(lock, [&] { return open; });
    });
    for (int i = 0; i < ThreadMgr::MaxAsyncThreads; ++i) mgr.RunAsyncThread(blocker);
    ASSERT_TRUE(WaitFor([&] { return started.load() == ThreadMgr::MaxAsyncThreads; }));

    std::atomic<bool> ninthQueued{false};
    // RunAsyncThread blocks its caller while no slot is free. Called on the test's own thread it
    // would never return, since the gate is opened further down.
    std::thread caller([&] {
        mgr.RunAsyncThread(Action::FromLambda([] {}));
        ninthQueued = true;
    });
    // The caller cannot get past the limit while all eight are held.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    EXPECT_FALSE(ninthQueued.load());
    EXPECT_EQ(mgr.RunningCount(), ThreadMgr::MaxAsyncThreads);
    {
        // Changing the flag under the mutex keeps a waiter from testing it, missing the
        // notification and then sleeping on.
        std::lock_guard lock(gateMutex);
        open = true;
    }
    gateCv.notify_all();
    caller.join();
    EXPECT_TRUE(ninthQueued.load());
    // The blockers use locals by reference, so they must be finished before the test returns.
    ASSERT_TRUE(WaitFor([&] { return mgr.RunningCount() == 0; }));
}

}  // namespace
}  // namespace tovrane
