/*
 * Checks when timer tasks fire, how often, and what happens when callbacks change the timer during
 * a step. Tests set the clock to an absolute time and tick the timer once, so a long jump is still
 * a single step. Firings are recorded with their tag and time. Several tests fix the rule that a
 * step settles which tasks are due before it runs their callbacks, so removals and additions made
 * by a callback show from the next step.
 */
#include "framework/time/Timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { timer.SetTimer("TimerUtil", TimerTimeType::Time); }

    TimerTask::Callback Record(const char* tag) {
        return TimerTask::Callback::FromLambda([this, tag](TimerTask&) {
            fired.push_back({tag, TimeSource::ScaledTime()});
        });
    }
    // The clock has to move before the tick, because the tick compares due times with the current
    // time.
    void StepTo(float t) {
        clocks.SetAll(t);
        timer.OnUpdate();
    }
    struct Firing {
        std::string tag;
        float at;
        // Compares times exactly, which works because the recorded time is the very value the test
        // gave the clock.
        bool operator==(const Firing&) const = default;
    };

    test::ClockDriver clocks;
    Timer timer;
    std::vector<Firing> fired;
};

TEST_F(TimerTest, NameCarriesTheTimeType) {
    Timer unscaled;
    unscaled.SetTimer("TimerUtil", TimerTimeType::UnscaledTime);
    EXPECT_EQ(unscaled.timerName(), "TimerUtil_UnscaledTime");
    EXPECT_EQ(unscaled.timeType(), TimerTimeType::UnscaledTime);
}

TEST_F(TimerTest, LoopMeasuresFromTheStepThatFired) {
    auto task = timer.AddLoopTimer(1.0f, Record("loop"));
    // Added at 0, the loop is due at 1.0 and fires at 1.4, which makes it due at 2.4. The step to
    // 2.1 therefore passes quietly, and the firing at 2.8 sets 3.8. Counting from the due time
    // instead would have fired at 2.1.
    for (float t : {0.7f, 1.4f, 2.1f, 2.8f}) StepTo(t);
    EXPECT_EQ(fired, (std::vector<Firing>{{"loop", 1.4f}, {"loop", 2.8f}}));
    EXPECT_EQ(task->repeatCount, Timer::INFINITE_LOOP);
    EXPECT_FLOAT_EQ(task->triggerTime(), 3.8f);
}

TEST_F(TimerTest, RepeatFiresItsCountAndIsGoneInItsLastCallback) {
    std::vector<std::pair<int, bool>> seen;
    // The count is lowered before the callback runs, so three firings see 2, 1 and 0. At the last
    // one the timer has already let go of the task.
    auto task = timer.AddRepeatTimer(3, 1.0f, TimerTask::Callback::FromLambda([&](TimerTask& t) {
        seen.push_back({t.repeatCount, timer.Contains(t.shared_from_this())});
    }));
    for (int i = 1; i <= 5; ++i) StepTo(static_cast<float>(i));
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {1, true}, {0, false}}));
    EXPECT_EQ(timer.Count(), 0u);
}

TEST_F(TimerTest, ZeroIntervalFiresInsideTheAddAndKeepsNothing) {
    int calls = 0;
    auto cb = TimerTask::Callback::FromLambda([&](TimerTask&) { ++calls; });
    auto once = timer.AddTimer(0.0f, cb);
    // With an interval at or below zero even a loop fires just once, inside the add. The caller
    // still gets a task back, but the timer does not hold it.
    auto loop = timer.AddLoopTimer(-1.0f, cb);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(once);
    ASSERT_TRUE(loop);
    EXPECT_FALSE(timer.Contains(once));
    EXPECT_EQ(timer.Count(), 0u);
    StepTo(10.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, RepeatCountZeroTurnsEndless) {
    auto task = timer.AddRepeatTimer(0, 1.0f, Record("r"));
    for (int i = 1; i <= 4; ++i) StepTo(static_cast<float>(i));
    EXPECT_EQ(fired.size(), 4u);
    // The endless value is -1, and firing does not lower it further.
    EXPECT_EQ(task->repeatCount, -1);
}

TEST_F(TimerTest, DueTasksFireInOrderOfAddition) {
    timer.AddTimer(3.0f, Record("a"));
    timer.AddTimer(1.0f, Record("b"));
    timer.AddFrameUpdateTimer(Record("frame"));
    timer.AddTimer(2.0f, Record("c"));
    // All four are due in this one step, so order of addition decides, not due time: "a", due at
    // 3.0, comes before "b", due at 1.0.
    StepTo(5.0f);
    std::vector<std::string> tags;
    for (auto& f : fired) tags.push_back(f.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"a", "b", "frame", "c"}));
}

TEST_F(TimerTest, ATaskRemovedOrPausedByAnEarlierCallbackStillFiresThisStep) {
    TimerTaskPtr second;
    TimerTaskPtr third;
    timer.AddTimer(1.0f, TimerTask::Callback::FromLambda([&](TimerTask&) {
        // Both tasks are already picked for this step when they are killed and paused, so each
        // fires once more. The step to 5.0 then adds nothing.
        second->Kill();
        third->SetRunning(false);
    }));
    second = timer.AddLoopTimer(1.0f, Record("second"));
    third = timer.AddLoopTimer(1.0f, Record("third"));
    StepTo(1.0f);
    EXPECT_EQ(fired.size(), 2u);
    StepTo(5.0f);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerTest, ATaskAddedByACallbackFiresFromTheNextStep) {
    timer.AddFrameUpdateTimer(TimerTask::Callback::FromLambda([&](TimerTask& self) {
        // The task added here must wait for the next step; otherwise a callback that keeps adding
        // frame tasks could hold the step open forever.
        timer.AddFrameUpdateTimer(Record("added"));
        self.Kill();
    }));
    StepTo(0.1f);
    EXPECT_TRUE(fired.empty());
    StepTo(0.2f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, ResumeRestartsTheWaitInFull) {
    auto task = timer.AddLoopTimer(1.0f, Record("t"));
    StepTo(0.9f);
    task->SetRunning(false);
    StepTo(2.0f);
    // Only the clock moves here, with no tick. Resuming at 5.0 gives a due time of 6.0, so the 0.1
    // s left at the pause is not carried over.
    clocks.SetAll(5.0f);
    task->SetRunning(true);
    EXPECT_FLOAT_EQ(task->triggerTime(), 6.0f);
    StepTo(5.9f);
    EXPECT_TRUE(fired.empty());
    StepTo(6.0f);
    EXPECT_EQ(fired, (std::vector<Firing>{{"t", 6.0f}}));
}

TEST_F(TimerTest, EveryFrameTaskFiresEachStepWhileRunning) {
    auto task = timer.AddFrameUpdateTimer(Record("f"));
    // An every-frame task ignores its interval: it fires at 0.01, 0.02 and 0.04, missing only the
    // paused step, and its trigger time stays 0.
    task->interval = 100.0f;
    StepTo(0.01f);
    StepTo(0.02f);
    task->SetRunning(false);
    StepTo(0.03f);
    task->SetRunning(true);
    StepTo(0.04f);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(task->triggerTime(), 0.0f);
}

TEST_F(TimerTest, ATaskAddedTwiceFiresTwiceAndRemovalTakesOneOccurrence) {
    auto task = timer.AddLoopTimer(1.0f, Record("d"));
    timer.AddTimer(task);
    EXPECT_EQ(timer.Count(), 2u);
    StepTo(1.0f);
    EXPECT_EQ(fired.size(), 2u);
    // One removal takes one of the two entries, so the step to 3.0 brings a single further firing.
    timer.RemoveTimer(task);
    EXPECT_TRUE(timer.Contains(task));
    StepTo(3.0f);
    EXPECT_EQ(fired.size(), 3u);
    timer.RemoveTimer(task);
    EXPECT_EQ(timer.Count(), 0u);
}

// Both entries draw on one shared count. With a count of 1 both are due at time 1: the first
// firing uses it up, and the second entry must neither fire nor lower it to -1, which would mean
// endless. With 3, two fire in the first step and one in the second.
TEST_F(TimerTest, ATaskAddedTwiceFiresItsCountInAllAndNeverTurnsEndless) {
    for (int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        Timer t;
        t.SetTimer("T", TimerTimeType::Time);
        clocks.SetAll(0.0f);
        int calls = 0;
        auto task =
            t.AddRepeatTimer(count, 1.0f, TimerTask::Callback::FromLambda([&](TimerTask&) { ++calls; }));
        t.AddTimer(task);
        for (int i = 1; i <= 6; ++i) {
            clocks.SetAll(static_cast<float>(i));
            t.OnUpdate();
        }
        EXPECT_EQ(calls, count);
        EXPECT_EQ(task->repeatCount, 0);
        EXPECT_EQ(t.Count(), 0u);
    }
}

TEST_F(TimerTest, AFinishedTaskPutBackFromItsCallbackDoesNotTurnEndless) {
    int calls = 0;
    timer.AddTimer(1.0f, TimerTask::Callback::FromLambda([&](TimerTask& t) {
        // The count is already 0 when the task is put back, so the timer must drop it without
        // firing it.
        if (++calls == 1) timer.AddTimer(t.shared_from_this());
    }));
    for (int i = 1; i <= 4; ++i) StepTo(static_cast<float>(i));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer.Count(), 0u);
}

TEST_F(TimerTest, CountsAtOrBelowZeroBecomeTheEndlessValue) {
    // Values at or below zero are set to the endless value, not counted down; lowering the
    // smallest integer would overflow.
    for (std::int32_t count : {0, -5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(count);
        Timer t;
        t.SetTimer("T", TimerTimeType::Time);
        clocks.SetAll(0.0f);
        int calls = 0;
        auto task =
            t.AddRepeatTimer(count, 1.0f, TimerTask::Callback::FromLambda([&](TimerTask&) { ++calls; }));
        for (int i = 1; i <= 3; ++i) {
            clocks.SetAll(static_cast<float>(i));
            t.OnUpdate();
        }
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(task->repeatCount, Timer::INFINITE_LOOP);
        EXPECT_TRUE(t.Contains(task));
    }
}

TEST_F(TimerTest, StopFiresFirstWhenAskedThenKills) {
    auto a = timer.AddLoopTimer(1.0f, Record("a"));
    auto b = timer.AddLoopTimer(1.0f, Record("b"));
    // Stop(true) runs the callback at once although the clock still stands at 0, and Stop(false)
    // kills without firing.
    a->Stop(true);
    b->Stop(false);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(timer.Count(), 0u);
    StepTo(2.0f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, ANullClockNeverReachesATimedTask) {
    Timer never;
    never.SetTimer("X", TimerTimeType::Null);
    int calls = 0;
    never.AddLoopTimer(0.5f, TimerTask::Callback::FromLambda([&](TimerTask&) { ++calls; }));
    // Adding 100 keeps the two callbacks apart: a firing of the timed task would show as 101.
    never.AddFrameUpdateTimer(TimerTask::Callback::FromLambda([&](TimerTask&) { calls += 100; }));
    clocks.SetAll(100.0f);
    never.OnUpdate();
    EXPECT_EQ(calls, 100);
}

TEST_F(TimerTest, ClearAllFromACallbackEndsEverythingAfterThisStep) {
    timer.AddTimer(1.0f, TimerTask::Callback::FromLambda([&](TimerTask&) { timer.ClearAll(); }));
    auto loop = timer.AddLoopTimer(1.0f, Record("loop"));
    // The loop was already due in this step, so it fires once even though the earlier callback
    // cleared the timer.
    StepTo(1.0f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(timer.Count(), 0u);
    StepTo(5.0f);
    EXPECT_EQ(fired.size(), 1u);
    // Adding an existing task again does not restart its wait. Its old due time has passed, so it
    // fires in a step at the unchanged time 5.0.
    timer.AddTimer(loop);
    StepTo(5.0f);
    EXPECT_EQ(fired.size(), 2u);
}

// A task whose timer is gone reports a null timer and takes pause, resume and kill without effect.
// Another timer does not adopt it: the add is refused and logged.
TEST_F(TimerTest, TasksOutliveTheirTimerSafely) {
    TimerTaskPtr task;
    {
        Timer local;
        local.SetTimer("L", TimerTimeType::Time);
        task = local.AddLoopTimer(1.0f, Record("x"));
    }
    EXPECT_EQ(task->timer(), nullptr);
    task->SetRunning(false);
    task->SetRunning(true);
    task->Kill();
    timer.AddTimer(task);
    EXPECT_EQ(timer.Count(), 0u);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[Timer]Add Timer Error"));
}

// Every ordered comparison with NaN is false, so such a task is never due, nor does it count as a
// zero interval that fires inside the add. It must not disturb the ordering of the valid task
// either. All three stay in the timer.
TEST_F(TimerTest, ANaNIntervalNeverFiresAndHoldsNoOtherTaskBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Added first, so it would sit at the top of the due order.
    auto bad = timer.AddLoopTimer(nan, Record("nan"));
    auto good = timer.AddLoopTimer(1.0f, Record("good"));
    timer.AddRepeatTimer(3, nan, Record("nan"));
    bad->SetRunning(false);
    bad->SetRunning(true);
    StepTo(1.0f);
    StepTo(2.0f);
    EXPECT_EQ(fired, (std::vector<Firing>{{"good", 1.0f}, {"good", 2.0f}}));
    EXPECT_EQ(timer.Count(), 3u);
}

TEST_F(TimerTest, ManyPausesAndResumesStayCorrect) {
    std::vector<TimerTaskPtr> tasks;
    for (int i = 0; i < 50; ++i) tasks.push_back(timer.AddLoopTimer(1.0f, Record("m")));
    // Makes a thousand pause and resume pairs at time 0, each giving the same due time of 1.0.
    // Exactly 50 firings show that no earlier schedule of a task is left over to fire it twice.
    for (int round = 0; round < 20; ++round) {
        for (auto& t : tasks) {
            t->SetRunning(false);
            t->SetRunning(true);
        }
    }
    StepTo(0.99f);
    EXPECT_TRUE(fired.empty());
    StepTo(1.0f);
    EXPECT_EQ(fired.size(), 50u);
}

}  // namespace
}  // namespace tovrane
