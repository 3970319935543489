/*
 * Builds sequences from tweens, callbacks, intervals and other sequences, then advances the
 * TweenManager by fixed steps and checks values and callbacks. The manager updates a sequence, and
 * the sequence passes time on to the children placed on its timeline. Once added, a child is no
 * longer driven or controlled by itself. Items have to be added before the sequence starts. Most
 * checks compare floats exactly, which works because steps and durations are binary fractions such
 * as 0.25 and 0.5.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/Sequence.h"

namespace tovrane::tween {
namespace {

using testing::Advance;
using testing::CapturedLog;
using testing::LinearSettings;

class SequenceTest : public ::testing::Test {
protected:
    // Linear settings let expected values be read straight off the elapsed time.
    SequenceTest() { manager.Init(LinearSettings()); }
    TweenManager manager;
    std::vector<std::string> calls;

    // Makes a float tween that logs its start and completion in calls. It writes through the
    // pointer, so the float must outlive the tween.
    TweenPtr Track(float* value, float end, float duration, const std::string& name) {
        TweenPtr tween = manager.ToFloat(value, end, duration);
        tween->OnStart([this, name] { calls.push_back(name + " start"); }).OnComplete([this, name] {
            calls.push_back(name + " done");
        });
        return tween;
    }
};

TEST_F(SequenceTest, AppendedStepsRunInOrderEvenWithinOneFrame) {
    float a = 0.0f;
    float b = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    sequence->Append(Track(&a, 1.0f, 0.5f, "a"))
        .AppendCallback([this] { calls.push_back("callback"); })
        .Append(Track(&b, 2.0f, 0.5f, "b"))
        .OnComplete([this] { calls.push_back("sequence done"); });
    EXPECT_EQ(sequence->Duration(), 1.0f);
    // One update of 5.0 jumps over the whole 1.0 timeline, and every step must still start, finish
    // and notify in order.
    manager.Update(5.0f, 5.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a start", "a done", "callback", "b start", "b done",
                                               "sequence done"}));
    // A finished sequence no longer counts as active.
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, FrameByFrameTheNextStepStartsFromWhereThePreviousEnded) {
    float x = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    // Both tweens drive x. The second must take its start value when it begins, not when it is
    // created: from 4 to 0 it is at 2 halfway, whereas a start read here would be 0 and x would
    // not move.
    sequence->Append(manager.ToFloat(&x, 4.0f, 1.0f)).Append(manager.ToFloat(&x, 0.0f, 1.0f));
    Advance(manager, 2, 0.5f);
    EXPECT_EQ(x, 4.0f);
    Advance(manager, 1, 0.5f);
    EXPECT_EQ(x, 2.0f);
    Advance(manager, 1, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceItemsOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    // Join starts with the last appended item, while Insert takes an absolute time and leaves the
    // end alone. The last Append therefore begins at 1.5, and its own delay moves the motion to
    // 2.0.
    sequence->AppendInterval(0.5f)
        .Append(manager.ToFloat(&a, 1.0f, 1.0f))  // 0.5 .. 1.5
        .Join(manager.ToFloat(&b, 1.0f, 0.5f))    // 0.5 .. 1.0
        .Insert(0.0f, manager.ToFloat(&c, 1.0f, 0.25f))
        .InsertCallback(0.75f, [this] { calls.push_back("at 0.75"); })
        .Append(manager.ToFloat(&d, 1.0f, 1.0f)->SetDelay(0.5f));  // 2.0 .. 3.0
    EXPECT_EQ(sequence->Duration(), 3.0f);
    Advance(manager, 1, 0.25f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(a, 0.0f);
    Advance(manager, 2, 0.25f);  // 0.75
    // At 0.75 both have run for 0.25: a quarter of a's 1.0, half of b's 0.5.
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.75"}));
    Advance(manager, 5, 0.25f);  // 2.0
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // Exactly at 2.0 the delay is over but d has not moved yet.
    EXPECT_EQ(d, 0.0f);
    Advance(manager, 2, 0.25f);
    EXPECT_EQ(d, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheChildren) {
    float x = 0.0f;
    int loops = 0;
    int childDone = 0;
    SequencePtr sequence = manager.NewSequence();
    // One loop lasts 1.0: half tween, half interval.
    sequence->Append(manager.ToFloat(&x, 1.0f, 0.5f)->OnComplete([&] { ++childDone; }))
        .AppendInterval(0.5f)
        .SetLoops(3)
        .OnStepComplete([&] { ++loops; });
    Advance(manager, 5, 0.25f);  // 1.25: second loop, a quarter in
    // The second loop starts x from 0 again; 0.25 into a tween of 0.5 gives 0.5.
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(loops, 1);
    Advance(manager, 7, 0.25f);  // 3.0
    EXPECT_EQ(loops, 3);
    // The child completes once in each loop, not just in the last.
    EXPECT_EQ(childDone, 3);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, YoyoSequencesPlayTheirChildrenBackwards) {
    float x = 0.0f;
    float y = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    sequence->Append(manager.ToFloat(&x, 1.0f, 1.0f)).Append(manager.ToFloat(&y, 1.0f, 1.0f));
    // The second loop runs the 2.0 timeline from its end, so y goes back first and x after it.
    sequence->SetLoops(2, LoopType::Yoyo);
    Advance(manager, 2, 1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    Advance(manager, 1, 0.5f);
    EXPECT_EQ(y, 0.5f);
    EXPECT_EQ(x, 1.0f);
    // Now at 3.5 of 4.0: y is back at 0 and x is halfway down.
    Advance(manager, 2, 0.5f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(x, 0.5f);
    Advance(manager, 1, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(SequenceTest, KillingTheSequenceSilencesItsChildren) {
    float a = 0.0f;
    float b = 0.0f;
    int childKills = 0;
    SequencePtr sequence = manager.NewSequence();
    TweenPtr second = Track(&b, 1.0f, 1.0f, "b");
    // Set apart from Track's callbacks, since a kill must be reported even for a child that never
    // started.
    second->OnKill([&] { ++childKills; });
    sequence->Append(Track(&a, 1.0f, 1.0f, "a")).Append(second);
    Advance(manager, 2, 0.25f);
    sequence->Kill();
    Advance(manager, 10, 0.25f);
    // The value stays where the kill found it, after 0.5 of 1.0, and the later updates change
    // nothing.
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    // Neither "a done" nor anything from b: a kill does not count as completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"a start"}));
    EXPECT_EQ(childKills, 1);
    EXPECT_FALSE(second->IsActive());
}

TEST_F(SequenceTest, ChildrenAreNotAdvancedOnTheirOwn) {
    float x = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    TweenPtr child = manager.ToFloat(&x, 1.0f, 1.0f);
    sequence->AppendInterval(1.0f).Append(child);
    EXPECT_TRUE(child->IsInSequence());
    Advance(manager, 2, 0.5f);
    // After 1.0 in total the interval has just ended. Had the manager also advanced the child
    // directly, x would already be 1.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(manager.ActiveCount(), 1);  // only the sequence
    CapturedLog log;
    // A child takes no pause of its own; the call is logged and ignored.
    child->Pause();
    EXPECT_TRUE(log.Contains("[TweenManager]Pause ignored"));
}

TEST_F(SequenceTest, AStartedSequenceRefusesNewItems) {
    CapturedLog log;
    float x = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    sequence->Append(manager.ToFloat(&x, 1.0f, 1.0f));
    Advance(manager, 1, 0.25f);
    TweenPtr late = manager.ToFloat(&x, 5.0f, 1.0f);
    // A refused tween stays independent and the sequence keeps its length.
    sequence->Append(late);
    EXPECT_TRUE(log.Contains("[TweenManager]Append ignored"));
    EXPECT_FALSE(late->IsInSequence());
    EXPECT_EQ(sequence->Duration(), 1.0f);
}

TEST_F(SequenceTest, AThrowingChildKillNoticeStillKillsTheOtherChildren) {
    CapturedLog log;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    TweenPtr first = manager.ToFloat(&a, 1.0f, 1.0f);
    TweenPtr second = manager.ToFloat(&b, 1.0f, 1.0f);
    TweenPtr third = manager.ToFloat(&c, 1.0f, 1.0f);
    // The first child's notice throws, so the others are reached only if each notice is guarded
    // separately.
    first->OnKill([] { throw std::runtime_error("child"); });
    bool sequenceNotified = false;
    SequencePtr sequence = manager.NewSequence();
    sequence->Append(first).Append(second).Append(third).OnKill([&] { sequenceNotified = true; });
    manager.Update(0.25f, 0.25f);
    // The exception goes to the log instead of the caller, and the sequence's own notice still
    // follows.
    EXPECT_NO_THROW(sequence->Kill());
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(third->IsActive());
    EXPECT_TRUE(sequenceNotified);
    EXPECT_TRUE(log.Contains("[TweenManager]A tween kill notice failed: child"));
}

TEST_F(SequenceTest, AStartedOrNestedTweenCannotBeAppended) {
    CapturedLog log;
    float x = 0.0f;
    TweenPtr running = manager.ToFloat(&x, 1.0f, 1.0f);
    // One update is enough to make the tween count as started.
    Advance(manager, 1, 0.25f);
    SequencePtr first = manager.NewSequence();
    first->Append(running);
    EXPECT_EQ(first->ItemCount(), 0u);
    TweenPtr fresh = manager.ToFloat(&x, 1.0f, 1.0f);
    first->Append(fresh);
    SequencePtr second = manager.NewSequence();
    // Three refusals in one chain: a tween that already belongs to first, a null pointer, and the
    // sequence itself. Each call still returns the sequence, so the chain goes on.
    second->Append(fresh).Append(nullptr).Append(second);
    EXPECT_EQ(second->ItemCount(), 0u);
    EXPECT_TRUE(log.Contains("[TweenManager]Append ignored"));
}

TEST_F(SequenceTest, IndependentSequencesIgnoreTheTimeScale) {
    float x = 0.0f;
    SequencePtr sequence = manager.NewSequence();
    sequence->Append(manager.ToFloat(&x, 1.0f, 1.0f));
    sequence->SetUpdate(true);
    // The scaled delta is 0, so x can reach 0.5 only through the unscaled one.
    manager.Update(0.0f, 0.5f);
    EXPECT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    float x = 0.0f;
    float y = 0.0f;
    SequencePtr inner = manager.NewSequence();
    inner->Append(manager.ToFloat(&x, 1.0f, 0.5f)).Append(manager.ToFloat(&x, 2.0f, 0.5f));
    SequencePtr outer = manager.NewSequence();
    outer->Append(inner).Append(manager.ToFloat(&y, 1.0f, 1.0f));
    // At 1.5 the inner sequence, 1.0 long, is done and y is halfway through its own 1.0.
    Advance(manager, 3, 0.5f);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 0.5f);
    Advance(manager, 1, 0.5f);
    EXPECT_TRUE(outer->IsComplete());
}

}  // namespace
}  // namespace tovrane::tween
