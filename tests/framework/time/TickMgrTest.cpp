/*
 * Checks the order, removal rules and error handling of per-frame callbacks, which sit either in a
 * plain list or in indexed buckets for the update, late and fixed phases. Most tests drive a
 * locally built manager by calling its phase methods directly, and the last one lets the frame
 * loop drive the shared instance. Callbacks append tags to one list, which shows what ran and in
 * which order.
 */
#include "framework/time/TickMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/util/pool/ListPool.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

class TickMgrTest : public ::testing::Test {
protected:
    TickMgr::Action Log(const char* tag) {
        return TickMgr::Action::FromLambda([this, tag] { calls.push_back(tag); });
    }
    // Logs before throwing, so the list proves that the callback was reached.
    TickMgr::Action Throw() {
        return TickMgr::Action::FromLambda([this] {
            calls.push_back("throw");
            throw std::runtime_error("tick failed");
        });
    }
    test::ClockDriver clocks;
    TickMgr mgr;
    std::vector<std::string> calls;
};

TEST_F(TickMgrTest, BucketsRunInIndexOrderAfterThePlainList) {
    // Index 12 is clamped to the last bucket, 9. Entries go in from high to low so that the
    // expected order can come only from the bucket index, with order of addition deciding inside
    // bucket 0.
    mgr.Add(Log("b9"), TickType::TickUpdate, 12);
    mgr.Add(Log("b8"), TickType::TickUpdate, 8);
    mgr.Add(Log("b0"), TickType::TickUpdate, 0);
    mgr.Add(Log("b0-second"), TickType::TickUpdate, 0);
    mgr.Add(Log("plain"));
    mgr.Add(Log("late"), TickType::TickLate, 3);
    mgr.Add(Log("fixed"), TickType::TickFixed, 3);
    mgr.OnUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "b0", "b0-second", "b8", "b9"}));
    calls.clear();
    mgr.OnLateUpdate();
    mgr.OnFixedUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "fixed"}));
}

TEST_F(TickMgrTest, RemovalNeedsTheSameTypeAndAClampedIndex) {
    auto action = Log("x");
    mgr.Add(action, TickType::TickUpdate, 12);
    // Neither of the first two removals matches: one names another phase, the other bucket 8.
    // Index 30 clamps to 9 just as 12 did, so the last one finds the entry.
    mgr.Remove(action, TickType::TickLate, 12);
    mgr.Remove(action, TickType::TickUpdate, 8);
    EXPECT_EQ(mgr.BucketCount(TickType::TickUpdate, 9), 1u);
    mgr.Remove(action, TickType::TickUpdate, 30);
    EXPECT_EQ(mgr.BucketCount(TickType::TickUpdate, 9), 0u);
}

TEST_F(TickMgrTest, AnEmptiedBucketCountsNothingAndRefills) {
    auto action = Log("x");
    mgr.Add(action, TickType::TickLate, 2);
    mgr.Remove(action, TickType::TickLate, 2);
    EXPECT_EQ(mgr.BucketCount(TickType::TickLate, 2), 0u);
    mgr.OnLateUpdate();
    EXPECT_TRUE(calls.empty());
    mgr.Add(action, TickType::TickLate, 2);
    mgr.OnLateUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"x"}));
}

TEST_F(TickMgrTest, InvalidArgumentsChangeNothing) {
    EXPECT_FALSE(mgr.Add(Log("x"), static_cast<TickType>(0), 1));
    // Clamping applies only at the upper end; a negative index is refused.
    EXPECT_FALSE(mgr.Add(Log("x"), TickType::TickUpdate, -1));
    EXPECT_FALSE(mgr.Remove(Log("x"), static_cast<TickType>(7), 1));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[TickMgr]Add Error"));
    mgr.OnUpdate();
    EXPECT_TRUE(calls.empty());
}

// Exceptions in a bucket are caught per callback: the next entry of the same bucket and the later
// buckets still run.
TEST_F(TickMgrTest, ABucketExceptionIsLoggedAndTheRestStillRuns) {
    mgr.Add(Throw(), TickType::TickUpdate, 1);
    mgr.Add(Log("same bucket"), TickType::TickUpdate, 1);
    mgr.Add(Log("later bucket"), TickType::TickUpdate, 5);
    mgr.OnUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"throw", "same bucket", "later bucket"}));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[TickMgr]tick failed"));
}

// The plain list has no such guard. The exception leaves OnUpdate, so neither the rest of the list
// nor the buckets run in that frame.
TEST_F(TickMgrTest, APlainExceptionEndsTheWholeFrameWalk) {
    mgr.Add(Throw());
    mgr.Add(Log("after"));
    mgr.Add(Log("bucket"), TickType::TickUpdate, 0);
    EXPECT_THROW(mgr.OnUpdate(), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"throw"});
}

// An addition waits for the next walk; a removal is seen at once and never makes the walk skip
// the entry after the removed one.
TEST_F(TickMgrTest, PlainListWalkDefersAdditionsAndSeesRemovalsAtOnce) {
    mgr.Add(TickMgr::Action::FromLambda([&] {
        calls.push_back("adder");
        // The size is 1 again in the second walk because the list was cleared, so a second "added"
        // is registered there. It too waits for a later walk, which is why "added" shows up once.
        if (calls.size() == 1) mgr.Add(Log("added"));
    }));
    mgr.OnUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    mgr.OnUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));

    TickMgr other;
    calls.clear();
    // Declared before it is assigned because the lambda captures it by reference in order to
    // remove itself.
    TickMgr::Action remover;
    auto removed = Log("removed");
    remover = TickMgr::Action::FromLambda([&] {
        calls.push_back("remover");
        other.Remove(remover);
        other.Remove(removed);
    });
    other.Add(remover);
    other.Add(Log("second"));
    other.Add(removed);
    other.Add(Log("fourth"));
    // The first callback removes itself and the third entry during the walk. "second" must still
    // run although its predecessor has gone, and "removed" must not, which leaves two entries.
    other.OnUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "second", "fourth"}));
    EXPECT_EQ(other.TickCount(), 2u);
}

TEST_F(TickMgrTest, TheManagerTicksFromTheFrameLoopAndEmptiesWhenDestroyed) {
    TickMgr* live = TickMgr::Instance();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->gameObject()->name(), "TickMgr");
    live->Add(Log("update"));
    live->Add(Log("late"), TickType::TickLate, 0);
    clocks.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late"}));
    // After its object is destroyed, another frame must add no calls, so the count stays at 2.
    engine::Object::DestroyImmediate(live->gameObject());
    clocks.Step(0.02f);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace tovrane
