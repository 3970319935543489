/*
 * Runs task sequences against a simulated clock and checks the order in which steps, delays and
 * the finish action happen. The fixture's helpers make steps that append a tag to a shared log, so
 * each test compares that log with the order it expects. Control passes from step to step through
 * Next or NextDelay, and the finish action is reached by the last step's hand-over. Simulated time
 * moves only when a test asks for frames.
 */
#include "framework/time/TaskSequence.h"

#include <gtest/gtest.h>

#include "framework/time/TimerUtil.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

using Fn = SequenceTask::Function;

class TaskSequenceTest : public ::testing::Test {
protected:
    // The tag is logged before Next is called because Next runs the following step inside the
    // call; the other order would log a chain backwards.
    Fn Step(const char* tag, bool next = true) {
        return Fn::FromLambda([this, tag, next](SequenceTask& t) {
            log.push_back(tag);
            if (next) t.Next();
        });
    }
    SequenceTask::Action Finish() {
        return SequenceTask::Action::FromLambda([this] { log.push_back("finish"); });
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) clocks.Step(dt);
    }
    test::ClockDriver clocks;
    std::vector<std::string> log;
};

TEST_F(TaskSequenceTest, SharedTimersAreMadeOnceAndAgainAfterDestruction) {
    SimpleTimer* simple = TimerUtil::ScaledSimpleTimer();
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->timerName(), "TimerUtil_Time");
    EXPECT_EQ(simple->gameObject()->name(), "SimpleTimers");
    // A second request must return the same timer, not build another.
    EXPECT_EQ(TimerUtil::ScaledSimpleTimer(), simple);
    EXPECT_EQ(TimerUtil::UnscaledTimer()->timerName(), "TimerUtil_UnscaledTime");
    EXPECT_EQ(TimerUtil::ScaledHeavyTimer()->gameObject()->name(), "HeavyTimers");
    EXPECT_EQ(GPTimerUtil::ScaledTimer()->timerName(), "GPTimerUtil_Time");
    EXPECT_NE(GPTimerUtil::ScaledTimer(), TimerUtil::ScaledTimer());
    engine::Object::DestroyImmediate(simple);
    SimpleTimer* again = TimerUtil::ScaledSimpleTimer();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
}

// The finish action is reached through a step's Next, so with no steps nothing calls it, yet Run
// still returns the sequence.
TEST_F(TaskSequenceTest, AnEmptySequenceRunsWithoutFinishing) {
    TaskSequence seq(Finish());
    EXPECT_EQ(seq.Run(), &seq);
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskSequenceTest, StepsCallingNextAtOnceAllRunInsideRun) {
    TaskSequence seq(Finish());
    seq.Add(Step("a")).Add(Step("b"));
    seq.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "finish"}));
}

TEST_F(TaskSequenceTest, ConditionalAdds) {
    TaskSequence seq;
    // A false condition drops a lone step, while the two-step form adds its second step instead:
    // "yes" and "b" remain, hence a count of 2.
    seq.Add(false, Step("no")).Add(true, Step("yes")).Add(false, Step("a"), Step("b"));
    EXPECT_EQ(seq.Count(), 2u);
    seq.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"yes", "b"}));
}

TEST_F(TaskSequenceTest, ChainStopsAtAStepThatNeverCallsNext) {
    SequenceTask* held = nullptr;
    TaskSequence seq(Finish());
    seq.Add(Fn::FromLambda([&](SequenceTask& t) {
        log.push_back("wait");
        held = &t;
    }));
    seq.Add(Step("b"));
    seq.Run();
    EXPECT_EQ(log, std::vector<std::string>{"wait"});
    held->Next();
    held->Next();  // twice: the following step runs twice
    EXPECT_EQ(log, (std::vector<std::string>{"wait", "b", "finish", "b", "finish"}));
}

TEST_F(TaskSequenceTest, PauseAndDelayedStepsWaitOnScaledTime) {
    TaskSequence seq(Finish());
    seq.Add(Step("a")).AddDelay(1.0f).Add(0.5f, Step("delayed"));
    seq.Run();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // Nine frames of 0.1 s leave the 1 s pause unfinished. The tenth ends it, and five more cover
    // the 0.5 s wait that starts only then.
    Frames(9);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.size(), 1u);  // the pause ended; the delayed step now waits its half second
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "delayed", "finish"}));
}

TEST_F(TaskSequenceTest, NextDelayAskedAgainMovesTheDueTime) {
    SequenceTask* held = nullptr;
    TaskSequence seq(Finish());
    seq.Add(Fn::FromLambda([&](SequenceTask& t) { held = &t; }));
    seq.Run();
    held->NextDelay(0.5f);
    Frames(3);
    // Asked again at 0.3 s, the delay falls due at 0.8 s instead of 0.5 s. The log is therefore
    // still empty at 0.6 s and holds the finish at 0.9 s.
    held->NextDelay(0.5f);
    Frames(3);
    EXPECT_TRUE(log.empty());
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"finish"});
}

TEST_F(TaskSequenceTest, ReleasedRecordsDoNothingAndADroppedSequenceIsSafe) {
    SequenceTaskPtr kept;
    {
        auto seq = std::make_unique<TaskSequence>(Finish());
        seq->Add(0.3f, Fn::FromLambda([&](SequenceTask& t) {
            log.push_back("late");
            t.Next();
        }));
        seq->Run();
        // The 0.3 s delay is still pending when the sequence is cleared and then destroyed at the
        // end of the block.
        seq->Clear();
    }
    Frames(5);
    // The running delay still calls its function; the released record's Next goes nowhere.
    EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(TaskSequenceTest, AClosedSequenceDoesNotRun) {
    TaskSequence seq(Finish());
    seq.Add(Step("a"));
    seq.Close();
    // A closed sequence answers with null, unlike an empty one, which returns itself.
    EXPECT_EQ(seq.Run(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskSequenceTest, RunsAgainAfterClear) {
    TaskSequence seq(Finish());
    seq.Add(Step("a"));
    seq.Run();
    // Clear drops the finish action as well as the steps, so the second run logs "b" with no
    // second "finish".
    seq.Clear();
    seq.Add(Step("b"));
    seq.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "finish", "b"}));
}

}  // namespace
}  // namespace tovrane
