/*
 * Drives a TweenManager frame by frame with chosen deltas and checks what happens to its tweens
 * when callbacks create, kill or throw in the middle of a pass. Each test gets a fresh manager
 * whose default ease is linear, so a tween from 0 to 1 over one second holds the elapsed time as
 * its value. The deltas are mostly quarters and halves, which floats hold exactly, so results can
 * be compared with ==. Tests that check messages build a CapturedLog first, because its
 * constructor clears the shared log sink and turns capturing on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/TweenManager.h"

namespace tovrane::tween {
namespace {

using testing::Advance;
using testing::CapturedLog;
using testing::LinearSettings;

class TweenManagerTest : public ::testing::Test {
protected:
    TweenManagerTest() { manager.Init(LinearSettings()); }
    TweenManager manager;
};

TEST_F(TweenManagerTest, InitRecordsTheStartUpSettings) {
    TweenSettings settings;
    settings.tweenersCapacity = 1024;
    settings.sequencesCapacity = 1024;
    settings.defaultEase = Ease::Linear;
    settings.defaultOvershootOrAmplitude = 1.70158f;
    settings.defaultPeriod = 0.0f;
    // Init runs a second time here, after the fixture's constructor, and the later settings
    // replace the earlier ones.
    manager.Init(settings);
    manager.SetCapacity(1024, 1024);
    EXPECT_EQ(manager.TweenerCapacity(), 1024);
    EXPECT_EQ(manager.SequenceCapacity(), 1024);
    EXPECT_EQ(manager.Settings().defaultEase, Ease::Linear);
    EXPECT_EQ(manager.Settings().defaultOvershootOrAmplitude, 1.70158f);
    EXPECT_EQ(manager.Settings().defaultPeriod, 0.0f);
    // Not set above, so this pins the default: tweens die on completion unless told otherwise.
    EXPECT_TRUE(manager.Settings().defaultAutoKill);
}

TEST_F(TweenManagerTest, ATweenMadeDuringThePassFirstMovesNextFrame) {
    float first = 0.0f;
    float second = 0.0f;
    TweenPtr made;
    // The new tween is created while the manager is walking its tweens, in the first frame of the
    // outer one. It has to sit out that frame, or it would get time that passed before it existed.
    manager.ToFloat(&first, 1.0f, 1.0f)->OnStart([&] { made = manager.ToFloat(&second, 1.0f, 1.0f); });
    manager.Update(0.25f, 0.25f);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsStarted());
    EXPECT_EQ(second, 0.0f);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(second, 0.25f);
    EXPECT_EQ(first, 0.5f);
}

TEST_F(TweenManagerTest, ATweenKilledDuringThePassIsSkipped) {
    float a = 0.0f;
    float b = 0.0f;
    // Despite its name, this one is registered first and so moves first. It shares the target b
    // with the victim, so b shows whether the victim moved: had it run, it would have started from
    // 0.5 and written 4.75.
    TweenPtr later = manager.ToFloat(&b, 1.0f, 1.0f);
    TweenPtr earlier = manager.ToFloat(&a, 1.0f, 1.0f);
    // Registered after `earlier`, so its turn comes after the kill.
    TweenPtr victim = manager.ToFloat(&b, 9.0f, 1.0f);
    earlier->OnUpdate([&] { victim->Kill(); });
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(b, 0.5f);  // moved by `later` only
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 2);
}

TEST_F(TweenManagerTest, KillAllFromACallbackStopsTheRestOfThePass) {
    float a = 0.0f;
    float b = 0.0f;
    int kills = 0;
    // The value is written before OnUpdate fires, so a reaches 0.5 even though its tween dies in
    // that callback. The second tween is killed before its turn, so b stays at 0, but its kill
    // notice still comes once.
    manager.ToFloat(&a, 1.0f, 1.0f)->OnUpdate([&] { manager.KillAll(); });
    manager.ToFloat(&b, 1.0f, 1.0f)->OnKill([&] { ++kills; });
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillByTargetAndById) {
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    manager.ToFloat(&a, 1.0f, 1.0f);
    // Still waiting out its delay, yet it is found by target like a running tween.
    manager.ToFloat(&a, 2.0f, 1.0f)->SetDelay(1.0f);
    manager.ToFloat(&b, 1.0f, 1.0f)->SetId("bar").OnComplete([&] { ++completions; });
    manager.ToFloat(&b, 1.0f, 1.0f)->SetId("bar").SetLoops(-1);
    EXPECT_EQ(manager.KillByTarget(&a), 2);
    // Killed tweens no longer match, so a repeated call counts nothing.
    EXPECT_EQ(manager.KillByTarget(&a), 0);
    EXPECT_EQ(manager.KillById("bar", true), 2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);  // the endless one could not complete, only die
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillAllWithoutCompletingLeavesValuesWhereTheyAre) {
    float a = 0.0f;
    int completions = 0;
    manager.ToFloat(&a, 1.0f, 1.0f)->OnComplete([&] { ++completions; });
    manager.NewSequence()->AppendInterval(1.0f).OnComplete([&] { ++completions; });
    Advance(manager, 1, 0.25f);
    // The count covers the tween and the sequence alike.
    EXPECT_EQ(manager.KillAll(), 2);
    // Two more seconds pass, longer than either would have needed, so a late completion would show
    // up here.
    Advance(manager, 8, 0.25f);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, GoingPastTheCapacityGrowsItAndSaysSo) {
    CapturedLog log;
    manager.SetCapacity(2, 1);
    float values[3] = {};
    // The third tween goes past the capacity of 2. The capacity becomes 4 and no tween is dropped:
    // all three reach their end value below.
    for (float& value : values) manager.ToFloat(&value, 1.0f, 1.0f);
    EXPECT_TRUE(log.Contains("[TweenManager]Max tweens reached"));
    EXPECT_EQ(manager.TweenerCapacity(), 4);
    Advance(manager, 4, 0.25f);
    for (float value : values) EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, AThrowingCallbackKillsOnlyItsTween) {
    CapturedLog log;
    float a = 0.0f;
    float b = 0.0f;
    TweenPtr bad = manager.ToFloat(&a, 1.0f, 1.0f);
    bad->OnUpdate([] { throw std::runtime_error("boom"); });
    manager.ToFloat(&b, 1.0f, 1.0f);
    Advance(manager, 2, 0.25f);
    EXPECT_TRUE(log.Contains("[TweenManager]A tween callback failed; tween killed: boom"));
    EXPECT_FALSE(bad->IsActive());
    // The first frame wrote 0.25 before the callback threw. The tween was dead by the second
    // frame, while its neighbour went on to 0.5.
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.5f);
}

TEST_F(TweenManagerTest, AThrowingKillNoticeAfterAFailureLeavesTheManagerRunning) {
    CapturedLog log;
    float a = 0.0f;
    float b = 0.0f;
    TweenPtr bad = manager.ToFloat(&a, 1.0f, 1.0f);
    // Two failures in a row: the update callback throws, the manager kills the tween for it, and
    // the kill notice throws as well. The second exception has to be caught separately, or it
    // would escape from Update and stop the pass before b is moved.
    bad->OnUpdate([] { throw std::runtime_error("boom"); }).OnKill([] { throw std::runtime_error("again"); });
    manager.ToFloat(&b, 1.0f, 1.0f);
    EXPECT_NO_THROW(manager.Update(0.25f, 0.25f));
    EXPECT_TRUE(log.Contains("[TweenManager]A tween kill notice failed: again"));
    EXPECT_FALSE(bad->IsActive());
    // Later frames still move the others.
    Advance(manager, 1, 0.25f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, AThrowingCallbackDuringABulkKillStillKillsEveryPickedTween) {
    struct Case {
        const char* name;
        bool complete;
        bool throwOnComplete;
    };
    for (const Case& c : {Case{"kill notice", false, false}, Case{"completion", true, true}}) {
        SCOPED_TRACE(c.name);
        // Built inside the loop so that the log is cleared for each case. Otherwise the second
        // case could pass on the message left by the first.
        CapturedLog log;
        float a = 0.0f;
        float b = 0.0f;
        TweenPtr bad = manager.ToFloat(&a, 1.0f, 1.0f);
        bad->SetId("grp");
        if (c.throwOnComplete) {
            bad->OnComplete([] { throw std::runtime_error("boom"); });
        } else {
            bad->OnKill([] { throw std::runtime_error("boom"); });
        }
        TweenPtr good = manager.ToFloat(&b, 1.0f, 1.0f);
        good->SetId("grp");
        int killed = -1;
        EXPECT_NO_THROW(killed = manager.KillById("grp", c.complete));
        // The throwing tween counts as killed too, and the one after it is still reached.
        EXPECT_EQ(killed, 2);
        EXPECT_FALSE(bad->IsActive());
        EXPECT_FALSE(good->IsActive());
        EXPECT_EQ(manager.ActiveCount(), 0);
        EXPECT_TRUE(log.Contains("[TweenManager]A tween callback failed; tween killed: boom"));
    }
}

TEST_F(TweenManagerTest, KillWithCompleteKillsEvenWhenACompletionCallbackThrows) {
    float a = 0.0f;
    bool notified = false;
    TweenPtr tween = manager.ToFloat(&a, 1.0f, 1.0f);
    tween->OnComplete([] { throw std::runtime_error("boom"); }).OnKill([&] { notified = true; });
    // A direct Kill hands the exception to its caller, unlike the manager's bulk kill, which logs
    // it. The tween must still end up dead, at its end value and with its kill notice sent.
    EXPECT_THROW(tween->Kill(true), std::runtime_error);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(notified);
    EXPECT_EQ(a, 1.0f);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, MissingTargetsGiveADeadHandleAndALogLine) {
    CapturedLog log;
    TweenPtr tween = manager.ToFloat(static_cast<float*>(nullptr), 1.0f, 1.0f);
    ASSERT_TRUE(tween);
    // The handle is not null even though there is nothing to move, so chained setters work without
    // a check. The completion callback must never run, and it fails the test if it does.
    tween->SetEase(Ease::OutBack).OnComplete([] { FAIL(); });
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log.Contains("[TweenManager]ToFloat: missing target"));
    // A getter without a function counts as a missing target, even when the setter is valid.
    TweenPtr empty = manager.ToInt(
        std::function<int()>{}, [](int) {}, 1, 1.0f);
    EXPECT_FALSE(empty->IsActive());
    Advance(manager, 4, 0.5f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, NegativeDeltasDoNotRunTimeBackwards) {
    float a = 0.0f;
    manager.ToFloat(&a, 1.0f, 1.0f);
    manager.Update(0.5f, 0.5f);
    // A negative delta must leave the value at 0.5 rather than take it back to 0.25.
    manager.Update(-0.25f, -0.25f);
    EXPECT_EQ(a, 0.5f);
}

}  // namespace
}  // namespace tovrane::tween
