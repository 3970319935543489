/*
 * Drives a DelayedInvoke by hand and checks which actions ran, and in what order. Jobs are queued
 * with actions that append a name to a shared list, then Step feeds in made-up frame times, so no
 * real clock is involved. Actions run inside Update, which is why the tests look at the list
 * between steps. The handle returned for a job, or its tags, is then used to pause, resume, query
 * or cancel it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/DelayedInvoke.h"

namespace tovrane::tween {
namespace {

using testing::CapturedLog;

class DelayedInvokeTest : public ::testing::Test {
protected:
    // The scaled and unscaled deltas are separate so that a test can stop game time while real
    // time goes on.
    void Step(int frames, float scaled, float unscaled) {
        for (int i = 0; i < frames; ++i) invoke.Update(scaled, unscaled);
    }
    void Step(int frames, float delta) { Step(frames, delta, delta); }
    // The name is captured by value because the action runs long after the argument is gone; this
    // refers to the fixture, whose list receives it.
    Action Note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    DelayedInvoke invoke;
    std::vector<std::string> calls;
};

TEST_F(DelayedInvokeTest, RunsOnceAfterItsDelayInSeconds) {
    const DelayedJob job = invoke.Run(1.0f, Note("done"));
    EXPECT_TRUE(invoke.IsPending(job));
    // Three quarter steps reach 0.75 of 1.0, and the fourth lands exactly on the delay.
    Step(3, 0.25f);
    EXPECT_TRUE(calls.empty());
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(invoke.IsPending(job));
    Step(10, 0.25f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedInvokeTest, FloatDeltasThatSumAHairShortStillArriveOnTime) {
    invoke.Run(0.3f, Note("done"));
    Step(2, 0.1f);
    EXPECT_TRUE(calls.empty());
    // The job has to come due on the third step of 0.1 and not slip to a fourth through float
    // rounding.
    Step(1, 0.1f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedInvokeTest, ScaledJobsWaitWhileTimeIsStoppedUnscaledOnesDoNot) {
    invoke.Run(0.5f, Note("scaled"));
    invoke.Run(0.5f, Note("unscaled"), InvokeOptions().WithUnscaled());
    // Two updates bring the unscaled clock to 0.5 while the scaled one stays at 0, so one of the
    // two equal delays is over.
    Step(2, 0.0f, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled"}));
    Step(2, 0.25f, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(DelayedInvokeTest, FrameJobsCountUpdates) {
    invoke.RunAfterFrames(2, Note("two"));
    // A count of 0 still waits for the next Update. The deltas of 0 below show that frames are
    // counted, not time.
    invoke.RunAfterFrames(0, Note("zero"));
    EXPECT_TRUE(calls.empty());  // never inside the call
    Step(1, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero"}));
    Step(1, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "two"}));
}

TEST_F(DelayedInvokeTest, JobsDueTogetherRunInTheOrderTheyWereAdded) {
    invoke.Run(0.5f, Note("first"));
    invoke.Run(0.25f, Note("second"));
    invoke.Run(0.5f, Note("third"));
    // One step of 1.0 makes all three due at once. Their order is that of adding, not of delay:
    // the 0.25 job still runs second.
    Step(1, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(DelayedInvokeTest, AJobAddedDuringThePassWaitsForTheNextFrame) {
    invoke.Run(0.0f, [this] {
        calls.push_back("outer");
        // The inner job has no delay left to wait for, yet it must not join the pass that is
        // already running; otherwise a job that re-adds itself could keep one Update going
        // forever.
        invoke.Run(0.0f, Note("inner"));
    });
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(DelayedInvokeTest, PauseByTagHoldsTheClockUntilResumed) {
    // The tag string is split at the comma and the space, so the job answers to both "ui" and
    // "board".
    const DelayedJob tagged = invoke.Run(1.0f, Note("tagged"), InvokeOptions().WithTags("ui, board"));
    invoke.Run(1.0f, Note("free"), InvokeOptions().WithTags("other"));
    Step(2, 0.25f);
    const std::vector<std::string> tags{"board", "missing"};
    // One matching tag is enough, and a tag that no job carries does no harm.
    invoke.Pause(tags);
    EXPECT_TRUE(invoke.IsPaused(tagged));
    Step(4, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
    // Resuming works through the other tag. The job had 0.5 on its clock when paused, so it needs
    // two more steps of 0.25.
    invoke.Resume("ui");
    Step(1, 0.25f);
    EXPECT_EQ(calls.size(), 1u);
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"free", "tagged"}));
}

TEST_F(DelayedInvokeTest, CancelByTagByHandleAndAll) {
    invoke.Run(0.5f, Note("a"), InvokeOptions().WithTags("t1"));
    invoke.Run(0.5f, Note("b"), InvokeOptions().WithTags("t1 t2"));
    const DelayedJob c = invoke.Run(0.5f, Note("c"));
    invoke.RunAfterFrames(1, Note("d"));
    EXPECT_EQ(invoke.Cancel("t1"), 2);
    // Job b carried t2 as well but went with t1, so nothing is left to count.
    EXPECT_EQ(invoke.Cancel("t2"), 0);
    EXPECT_TRUE(invoke.Cancel(c));
    EXPECT_FALSE(invoke.Cancel(c));
    // Just the frame job d remains.
    EXPECT_EQ(invoke.CancelAll(), 1);
    Step(4, 0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(invoke.PendingCount(), 0);
}

TEST_F(DelayedInvokeTest, AJobCancelledByAnEarlierOneInTheSamePassDoesNotRun) {
    DelayedJob second;
    // The handle is captured by reference because it is filled in after this job is queued; it is
    // read when the action runs.
    invoke.Run(0.25f, [&] { invoke.Cancel(second); });
    second = invoke.Run(0.25f, Note("second"));
    Step(1, 0.25f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedInvokeTest, PersistentJobsSurviveTheRestartClear) {
    invoke.Run(0.5f, Note("kept"), InvokeOptions().WithPersistent());
    invoke.Run(0.5f, Note("dropped"));
    // The return value is the number of jobs removed.
    EXPECT_EQ(invoke.ClearNonPersistent(), 1);
    Step(1, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(DelayedInvokeTest, SequencesRunMethodsAtTheirPlaceOnTheTimeline) {
    DelayedSequence sequence;
    sequence.AddMethod(Note("one"))
        .AddMethod(Note("two"))
        .AddDelay(0.5f)
        .AddMethod(Note("three"))
        .AddDelay(1.0f);
    // With the 0.25 start delay, one and two run at 0.25, three at 0.75, and the sequence ends at
    // 1.75.
    const DelayedJob job = invoke.Run(sequence, 0.25f, InvokeOptions().WithTags("seq"));
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
    Step(1, 0.25f);
    EXPECT_EQ(calls.size(), 2u);
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(invoke.IsPending(job));  // the trailing delay
    invoke.Pause("seq");
    Step(8, 0.25f);
    EXPECT_TRUE(invoke.IsPending(job));
    invoke.Resume("seq");
    // The eight paused steps do not count, so the trailing 1.0 needs these four.
    Step(4, 0.25f);
    EXPECT_FALSE(invoke.IsPending(job));
}

TEST_F(DelayedInvokeTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
    CapturedLog log;
    // The exception must not leave Update, or the job after it would be skipped.
    invoke.Run(0.25f, [] { throw std::runtime_error("bad"); });
    invoke.Run(0.25f, Note("after"));
    Step(1, 0.25f);
    EXPECT_TRUE(log.Contains("[DelayedInvoke]A delayed action failed: bad"));
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(DelayedInvokeTest, TagsAreFreshAndInitIsRecorded) {
    EXPECT_NE(invoke.CreateTag(), invoke.CreateTag());
    EXPECT_FALSE(invoke.IsInitialised());
    invoke.Init(true);
    EXPECT_TRUE(invoke.IsInitialised());
    EXPECT_TRUE(invoke.KeepsAcrossSceneLoads());
}

}  // namespace
}  // namespace tovrane::tween
