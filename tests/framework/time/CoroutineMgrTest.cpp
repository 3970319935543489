/*
 * Checks when coroutine waits and delayed calls fire, by stepping a hand-driven engine and
 * counting callbacks. The fixture makes a fresh engine, then takes the CoroutineMgr singleton; the
 * tests start routines or delay calls, run frames with Step and compare the count after them.
 * Frame lengths are chosen so that a callback one frame early or late changes the count.
 */
#include "framework/time/CoroutineMgr.h"

#include <gtest/gtest.h>

#include "framework/time/DelayCallMgr.h"
#include "framework/time/WaitCache.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

class CoroutineMgrTest : public ::testing::Test {
protected:
    CoroutineMgr::Action Count() {
        return CoroutineMgr::Action::FromLambda([this] { ++calls; });
    }
    test::ClockDriver clocks;
    // Members are built in declaration order, so the new engine already stands when Instance()
    // runs; keep this below clocks.
    CoroutineMgr* mgr = CoroutineMgr::Instance();
    int calls = 0;
};

TEST_F(CoroutineMgrTest, WaitForFramesCountsFrames) {
    // A wait of zero frames calls back inside the call itself, before any Step.
    mgr->WaitForFrames(0, Count());
    EXPECT_EQ(calls, 1);
    mgr->WaitForFrames(2, Count());
    clocks.Step(0.02f);
    EXPECT_EQ(calls, 1);
    clocks.Step(0.02f);
    EXPECT_EQ(calls, 2);
}

TEST_F(CoroutineMgrTest, UntilAndWhilePauseOnceEvenWhenAlreadyMet) {
    bool flag = true;
    std::any seen;
    mgr->StartRoutine(CoroutineMgr::StartJobUntil([&] { return flag; }, Count()));
    // The While condition is already false here, yet its first check comes only with the next
    // frame, so both callbacks stay silent until Step.
    mgr->StartRoutine(CoroutineMgr::StartJobWhile([&] { return !flag; },
                                                  CoroutineMgr::ArgAction::FromLambda([&](const std::any& a) {
                                                      seen = a;
                                                  }),
                                                  std::any(42)));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seen.has_value());
    clocks.Step(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(std::any_cast<int>(seen), 42);
}

TEST_F(CoroutineMgrTest, UntilWaitsForTheCondition) {
    bool ready = false;
    auto routine = CoroutineMgr::StartJobUntil([&] { return ready; }, CoroutineMgr::Action());
    mgr->StartRoutine(CoroutineMgr::StartJobUntil([&] { return ready; }, Count()));
    for (int i = 0; i < 5; ++i) clocks.Step(0.02f);
    EXPECT_EQ(calls, 0);
    ready = true;
    clocks.Step(0.02f);
    EXPECT_EQ(calls, 1);
    // Building a routine starts nothing.
    EXPECT_TRUE(static_cast<bool>(routine));
}

TEST_F(CoroutineMgrTest, StopAndStopAll) {
    auto handle = mgr->StartRoutine(CoroutineMgr::StartJobUntil([] { return true; }, Count()));
    mgr->StopRoutine(handle);
    mgr->WaitForFrames(1, Count());
    // Drops the one-frame wait too, although no handle to it was kept.
    mgr->StopAllRoutine();
    clocks.Step(0.02f);
    clocks.Step(0.02f);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineMgrTest, RoutinesStopWithTheManager) {
    mgr->WaitForFrames(2, Count());
    DelayCallMgr::Instance()->DelayCall(0.01f, Count());
    // This also ends the delay call made through DelayCallMgr. The five frames add up to 0.1 s,
    // past both waits, and mgr must not be used from here on.
    engine::Object::DestroyImmediate(mgr->gameObject());
    for (int i = 0; i < 5; ++i) clocks.Step(0.02f);
    EXPECT_EQ(calls, 0);
    // The next use makes a fresh manager.
    CoroutineMgr* fresh = CoroutineMgr::Instance();
    ASSERT_NE(fresh, nullptr);
    fresh->WaitForFrames(1, Count());
    clocks.Step(0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineMgrTest, DelayCallWaitsOnScaledTimeAndHoldsAtScaleZero) {
    DelayCallMgr::Instance()->DelayCall(1.0f, Count());
    for (int i = 0; i < 5; ++i) clocks.Step(0.1f);
    clocks.SetTimeScale(0.0f);
    // Five real seconds pass, but the delay stays at the 0.5 s of scaled time already counted.
    for (int i = 0; i < 50; ++i) clocks.Step(0.1f);
    EXPECT_EQ(calls, 0);
    clocks.SetTimeScale(1.0f);
    for (int i = 0; i < 4; ++i) clocks.Step(0.1f);
    EXPECT_EQ(calls, 0);
    // Scaled time goes from 0.9 to 1.01; the extra 0.01 absorbs float rounding in the sum.
    clocks.Step(0.11f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineMgrTest, StopDelayCallCancelsIt) {
    auto handle = DelayCallMgr::Instance()->DelayCall(0.5f, Count());
    clocks.Step(0.2f);
    DelayCallMgr::Instance()->StopDelayCall(handle);
    for (int i = 0; i < 10; ++i) clocks.Step(0.2f);
    EXPECT_EQ(calls, 0);
}

engine::Routine UsesSharedWaits(int& stage) {
    co_await WaitCache::Wait0_1;
    stage = 1;
    co_await WaitCache::EndOfFrame;
    stage = 2;
    co_await WaitCache::Realtime1;
    stage = 3;
}

TEST_F(CoroutineMgrTest, SharedWaitObjects) {
    EXPECT_FLOAT_EQ(WaitCache::Seconds0_01, 0.01f);
    EXPECT_FLOAT_EQ(WaitCache::Wait5.seconds, 5.0f);
    int stage = 0;
    mgr->StartRoutine(UsesSharedWaits(stage));
    clocks.Step(0.05f);
    EXPECT_EQ(stage, 0);
    // Scaled time reaches 0.11, past the 0.1 s wait.
    clocks.Step(0.06f);
    EXPECT_EQ(stage, 2);  // the end-of-frame wait ends in the same frame
    clocks.SetTimeScale(0.0f);
    for (int i = 0; i < 9; ++i) clocks.Step(0.1f);
    EXPECT_EQ(stage, 2);
    // The real-time wait began at stage 2: nine frames give 0.9 s, this one 1.01 s.
    clocks.Step(0.11f);
    EXPECT_EQ(stage, 3);  // real time, whatever the scale
}

}  // namespace
}  // namespace tovrane
