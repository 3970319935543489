/*
 * Drives a HeavyTimer through named one-shot, repeating and paused timers at exact clock values.
 * StepTo sets the game clocks and then runs one OnUpdate, which takes in pending adds before it
 * looks for due timers. Handlers append their tag to fired, so the tests can compare both the
 * calls and their order.
 */
#include "framework/time/HeavyTimer.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

class HeavyTimerTest : public ::testing::Test {
protected:
    HeavyTimerTest() { timer.SetTimer("TimerUtil", TimerTimeType::Time); }
    void StepTo(float t) {
        // The clock must be set before OnUpdate, which is run by hand and compares against the new
        // time.
        clocks.SetAll(t);
        timer.OnUpdate();
    }
    HeavyTimer::Handler Count(const char* tag) {
        return HeavyTimer::Handler::FromLambda([this, tag] { fired.push_back(tag); });
    }
    test::ClockDriver clocks;
    HeavyTimer timer;
    std::vector<std::string> fired;
};

TEST_F(HeavyTimerTest, PendingUntilTheNextStep) {
    EXPECT_TRUE(timer.AddTimer("a", 1.0f, Count("a")));
    EXPECT_FALSE(timer.IsRunning("a"));
    // A pending timer can't be removed: the call returns false and the timer still fires at 1.0
    // below.
    EXPECT_FALSE(timer.RemoveTimer("a"));
    EXPECT_EQ(timer.GetTimerLeft("a"), 0.0f);
    StepTo(0.25f);
    EXPECT_TRUE(timer.IsRunning("a"));
    // Counted from the add at 0, not from the step that took it in: 1.0 - 0.25.
    EXPECT_FLOAT_EQ(timer.GetTimerLeft("a"), 0.75f);
    StepTo(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    // Fired, still reported until the next step.
    EXPECT_TRUE(timer.IsRunning("a"));
    EXPECT_EQ(timer.GetTimerLeft("a"), 0.0f);
    StepTo(1.1f);
    EXPECT_FALSE(timer.IsRunning("a"));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(HeavyTimerTest, RefusesBadNamesAndDurations) {
    EXPECT_FALSE(timer.AddTimer("", 1.0f, Count("x")));
    EXPECT_FALSE(timer.AddRepeatTimer("r", 0.0f, Count("r")));
    EXPECT_TRUE(engine::LogSink::Instance().Contains(
        "[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero"));
    // A normal timer without a positive duration runs at once and is not kept.
    std::vector<std::any> seen;
    EXPECT_FALSE(timer.AddTimer("n", 0.0f, HeavyTimer::ArgsHandler::FromLambda([&](const HeavyTimer::Args& a) {
        seen = a;
    }), {std::any(7)}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(seen[0]), 7);
    StepTo(1.0f);
    EXPECT_EQ(timer.ActiveCount(), 0u);
    EXPECT_TRUE(fired.empty());
}

TEST_F(HeavyTimerTest, RepeatRestartsFromTheStepThatFired) {
    timer.AddRepeatTimer("r", 1.0f, Count("r"));
    // Fires at 1.4 and restarts there, then fires at 2.8. A fixed grid of 1.0, 2.0, 3.0 would also
    // give two calls, but would leave 0.2 instead of 1.0.
    for (float t : {0.0f, 0.7f, 1.4f, 2.1f, 2.8f}) StepTo(t);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_FLOAT_EQ(timer.GetTimerLeft("r"), 1.0f);
}

TEST_F(HeavyTimerTest, PausedTimeCountsBackOnResume) {
    timer.AddTimer("p", 2.0f, Count("p"));
    StepTo(0.0f);
    StepTo(0.5f);
    timer.BreakTimer("p");
    StepTo(3.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timer.GetTimerLeft("p"), 0.0f);  // keeps falling while paused
    timer.ResumeTimer("p");
    // The pause ran from 0.5 to 3.0, so the start moves by 2.5 and the timer is due at 4.5.
    EXPECT_FLOAT_EQ(timer.GetTimerLeft("p"), 1.5f);
    StepTo(4.4f);
    EXPECT_TRUE(fired.empty());
    StepTo(4.5f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(HeavyTimerTest, ANaNDurationIsNeverDue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so the duration isn't refused as zero or less, and the timer
    // stays active without coming due.
    EXPECT_TRUE(timer.AddTimer("n", nan, Count("n")));
    EXPECT_TRUE(timer.AddRepeatTimer("r", nan, Count("r")));
    EXPECT_TRUE(timer.AddTimer("ok", 1.0f, Count("ok")));
    for (float t : {0.5f, 1.0f, 2.0f, 3.0f}) StepTo(t);
    EXPECT_EQ(fired, std::vector<std::string>{"ok"});
    EXPECT_TRUE(timer.IsRunning("n"));
    EXPECT_TRUE(timer.IsRunning("r"));
}

TEST_F(HeavyTimerTest, AddingAnActiveNameReplacesItAtTheNextStep) {
    timer.AddTimer("a", 1.0f, Count("old"));
    StepTo(0.0f);
    StepTo(0.9f);
    timer.AddTimer("a", 1.0f, Count("new"));
    StepTo(1.0f);  // replaced before the walk, timed from the add at 0.9
    EXPECT_TRUE(fired.empty());
    StepTo(1.9f);
    EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

TEST_F(HeavyTimerTest, PrefixOperations) {
    timer.AddTimer("shop_a", 4.0f, Count("shop_a"));
    timer.AddTimer("shop_b", 2.0f, Count("shop_b"));
    timer.AddTimer("bag", 1.0f, Count("bag"));
    StepTo(0.0f);
    // The prefix matches both shop timers, and 4.0 is the left time of shop_a, not the 2.0 of
    // shop_b.
    EXPECT_FLOAT_EQ(timer.GetTimerLeftWithPrefix("shop"), 4.0f);
    EXPECT_EQ(timer.GetTimerLeftWithPrefix("none"), 0.0f);
    timer.BreakTimerWithPrefix("shop");
    StepTo(5.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"bag"});
    // Both were paused at 0 and resume at 5, so shop_a is due at 9. Without the clear, shop_b
    // would fire too, as its due time becomes 7.
    timer.ResumeTimerWithPrefix("shop_");
    timer.ClearTimerWithPrefix("shop_b");
    StepTo(9.0f);
    StepTo(10.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"bag", "shop_a"}));
}

TEST_F(HeavyTimerTest, ClearAllInsideAHandlerEndsTheWalkSafely) {
    timer.AddTimer("a", 1.0f, HeavyTimer::Handler::FromLambda([&] {
        fired.push_back("a");
        // b is due in this same step, but clearing the table from the handler of a ends the walk
        // before b is reached.
        timer.ClearAll();
    }));
    timer.AddTimer("b", 1.0f, Count("b"));
    StepTo(0.0f);
    StepTo(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_EQ(timer.ActiveCount(), 0u);
}

}  // namespace
}  // namespace tovrane
