/*
 * Checks how tasks and task groups advance, finish and report, mostly by calling Tick directly.
 * StepsTask is a scripted child that ends after a set number of updates, so the tests can predict
 * the status of each tick. Groups pass ticks to their children in sequence or in parallel, and
 * Record collects the callbacks in the order they come. The last tests use Execute, which runs a
 * task as a routine on engine frames.
 */
#include "framework/time/TaskGroup.h"

#include <gtest/gtest.h>

#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

// Succeeds (or fails) on its n-th update; counts its ticks and hooks.
class StepsTask : public BaseTask {
public:
    StepsTask(int steps, bool succeed = true, std::string message = "") : steps_(steps), succeed_(succeed) {
        message_ = std::move(message);
    }
    int updates = 0, starts = 0, idleFinishes = 0;

protected:
    void OnStart() override { ++starts; }
    void OnUpdate() override {
        ++updates;
        SetProgress(static_cast<float>(updates) / static_cast<float>(steps_));
        // The update count isn't cleared on a restart, so the test must be >=: a one-step task run
        // a second time arrives here with 2.
        if (updates >= steps_) Finish(succeed_);
    }
    void OnFinishWhenIdle() override { ++idleFinishes; }

private:
    int steps_;
    bool succeed_;
};

class TaskGroupTest : public ::testing::Test {
protected:
    BaseTask::Callback Record(const char* tag) {
        return BaseTask::Callback::FromLambda([this, tag](bool ok) {
            results.push_back(std::string(tag) + (ok ? ":ok" : ":fail"));
        });
    }
    test::ClockDriver clocks;
    std::vector<std::string> results;
};

TEST_F(TaskGroupTest, SequenceOfInstantChildrenFinishesInOneStep) {
    auto group = std::make_shared<TaskGroup>(TaskGroup::ExecutionMode::RunInSequence);
    for (const char* tag : {"a", "b", "c"}) {
        auto child = std::make_shared<StepsTask>(1);
        child->SetCallback(Record(tag));
        group->AddTask(child);
    }
    // One tick carries on to the next child as soon as the current one succeeds, so three one-step
    // children need no further ticks.
    EXPECT_EQ(group->Tick(std::any()), TaskStatus::Success);
    EXPECT_EQ(results, (std::vector<std::string>{"a:ok", "b:ok", "c:ok"}));
    EXPECT_FLOAT_EQ(group->Progress(), 1.0f);
}

TEST_F(TaskGroupTest, SequenceStopsAtAFailingChild) {
    TaskGroup group(TaskGroup::ExecutionMode::RunInSequence);
    auto a = std::make_shared<StepsTask>(2);
    auto b = std::make_shared<StepsTask>(1, false, "b broke");
    auto c = std::make_shared<StepsTask>(1);
    b->SetCallback(Record("b"));
    group.AddTask(a);
    group.AddTask(b);
    group.AddTask(c);
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Running);
    // Within this tick a succeeds on its second update, then b starts and fails, so c is never
    // started.
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Failure);
    EXPECT_EQ(results, std::vector<std::string>{"b:fail"});
    EXPECT_EQ(c->starts, 0);
    // In sequence mode the child's message isn't passed up to the group, unlike in parallel mode.
    EXPECT_EQ(group.failMessage(), "");
}

TEST_F(TaskGroupTest, ParallelTicksEachChildUntilItSucceeds) {
    TaskGroup group(TaskGroup::ExecutionMode::RunInParallel);
    auto a = std::make_shared<StepsTask>(1);
    auto b = std::make_shared<StepsTask>(3);
    group.AddTask(a);
    group.AddTask(b);
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Running);
    // Group progress is the mean over the children: a is done at 1, b stands at 1/3, which gives
    // about 0.67.
    EXPECT_FLOAT_EQ(group.Progress(), (1.0f + 1.0f / 3.0f) / 2.0f);
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Running);
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Success);
    // A child that has succeeded is skipped in later ticks while the group waits for the others.
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 3);
}

TEST_F(TaskGroupTest, ParallelFailureKeepsTheChildsMessageAndStops) {
    TaskGroup group(TaskGroup::ExecutionMode::RunInParallel);
    auto a = std::make_shared<StepsTask>(5);
    auto b = std::make_shared<StepsTask>(1, false, "no network");
    auto c = std::make_shared<StepsTask>(1);
    group.AddTask(a);
    group.AddTask(b);
    group.AddTask(c);
    // Children are ticked in the order they were added, and the failure of b ends the tick before
    // c gets its turn.
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Failure);
    EXPECT_EQ(c->starts, 0);
    EXPECT_EQ(group.failMessage(), "no network");
}

TEST_F(TaskGroupTest, FinishWhenIdleChangesNothing) {
    StepsTask task(1);
    task.Finish(true);
    // Finish counts only while a task is running; before that it calls the idle hook and leaves
    // the status alone.
    EXPECT_EQ(task.Status(), TaskStatus::None);
    EXPECT_EQ(task.idleFinishes, 1);
}

TEST_F(TaskGroupTest, AGroupWithoutChildrenSucceedsAtOnce) {
    TaskGroup group(TaskGroup::ExecutionMode::RunInParallel);
    EXPECT_EQ(group.Tick(std::any()), TaskStatus::Success);
    // Success doesn't imply full progress: with no children to average, it stays 0.
    EXPECT_EQ(group.Progress(), 0.0f);
}

TEST_F(TaskGroupTest, JustFinishedIsReportedOnceThenTheTaskStartsAfresh) {
    StepsTask task(1);
    EXPECT_EQ(task.Tick(std::any()), TaskStatus::Success);
    EXPECT_TRUE(task.justFinished());
    task.Reset();
    // After a finish, one tick reports None without starting the task; the tick after it begins
    // the second run.
    EXPECT_EQ(task.Tick(std::any()), TaskStatus::None);
    EXPECT_EQ(task.starts, 1);
    EXPECT_EQ(task.Tick(std::any()), TaskStatus::Success);
    EXPECT_EQ(task.starts, 2);
}

TEST_F(TaskGroupTest, ExecuteRunsAsARoutineAndKeepsItsFirstCallback) {
    auto task = std::make_shared<StepsTask>(3);
    clocks.SetAll(2.5f);
    task->Execute(std::any(std::string("owner")), Record("first"));
    // The first update happens inside Execute, before any frame has run.
    EXPECT_EQ(task->updates, 1);
    EXPECT_FLOAT_EQ(task->startTime(), 2.5f);
    EXPECT_EQ(std::any_cast<std::string>(task->owner()), "owner");
    auto second = Record("second");
    // The task is still running, so this replaces the stored callback and resets the progress, but
    // the routine already under way goes on with the callback it was started with.
    task->Execute(std::any(), second);
    EXPECT_EQ(task->callback(), second);
    EXPECT_EQ(task->Progress(), 0.0f);
    clocks.Step(0.02f);
    EXPECT_TRUE(results.empty());
    // Third update: one came from Execute and two from frames. Only the first callback is called.
    clocks.Step(0.02f);
    EXPECT_EQ(results, std::vector<std::string>{"first:ok"});
}

TEST_F(TaskGroupTest, ExecuteReportsFailureAsFalse) {
    auto task = std::make_shared<StepsTask>(1, false);
    task->Execute(std::any(), Record("t"));
    // A one-step task ends inside Execute, so the result is there without a Step.
    EXPECT_EQ(results, std::vector<std::string>{"t:fail"});
}

}  // namespace
}  // namespace tovrane
