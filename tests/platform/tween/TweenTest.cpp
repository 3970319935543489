/*
 * Checks the timing and the values of single tweens: landing on the end value, loops, delays,
 * pausing, restarting, killing and the order of callbacks. A tween is made through the manager,
 * set up by chained calls and then moved only by manager updates, mostly through Advance, which
 * passes the same delta to both clocks. The fixture makes linear the default ease, so expected
 * values can be worked out from elapsed time alone. Tests of other defaults call Init again before
 * creating their tween, since the defaults are taken from the manager's settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tovrane::tween {
namespace {

using testing::Advance;
using testing::LinearSettings;
using testing::Vec3;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { manager.Init(LinearSettings()); }
    TweenManager manager;
};

TEST_F(TweenTest, LandsExactlyOnTheEndValueAtItsDuration) {
    struct Case {
        Ease ease;
        float from;
        float to;
        float duration;
        float step;
        int frames;
    };
    // The numbers are picked so that steps and values round badly in floats. The summed steps need
    // not equal the duration exactly, yet completion must come on the counted frame. The last row
    // does not divide evenly: 0.3 s at 45 frames a second is 13.5 frames, so the 14th ends it.
    const Case cases[] = {
        {Ease::Linear, 0.1f, 0.7f, 0.3f, 0.1f, 3},
        {Ease::OutBack, 0.1f, 0.7f, 0.3f, 0.1f, 3},
        {Ease::InCirc, -3.3f, 1e6f / 3.0f, 1.0f, 1.0f / 60.0f, 60},
        {Ease::OutBounce, 5.0f, 0.123f, 0.5f, 0.05f, 10},
        {Ease::InOutElastic, 1.0f, 2.0f, 0.7f, 0.1f, 7},
        {Ease::OutSine, 0.9f, 0.65f, 0.3f, 1.0f / 45.0f, 14},
    };
    for (const Case& c : cases) {
        float value = c.from;
        int completions = 0;
        TweenPtr tween = manager.ToFloat(&value, c.to, c.duration);
        tween->SetEase(c.ease).OnComplete([&] { ++completions; });
        Advance(manager, c.frames - 1, c.step);
        EXPECT_FALSE(tween->IsComplete()) << static_cast<int>(c.ease);
        Advance(manager, 1, c.step);
        // Compared exactly on purpose: computing from + (to - from) can miss the end value by a
        // rounding error, so the end has to be written as given.
        EXPECT_EQ(value, c.to) << static_cast<int>(c.ease);
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_FALSE(tween->IsActive());  // auto-killed
        EXPECT_EQ(completions, 1);
        // More frames after the end must not complete it a second time.
        Advance(manager, 3, c.step);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DoubleIntAndVectorTweensLandExactly) {
    double money = 0.2;
    int score = 3;
    Vec3 scale{0.65f, 0.65f, 1.0f};
    manager.ToDouble(&money, 0.9, 0.5f);
    manager.ToInt(&score, 17, 0.5f);
    manager
        .ToVector<Vec3>([&] { return scale; }, [&](const Vec3& v) { scale = v; }, Vec3{1.0f, 1.0f, 1.0f},
                        0.5f)
        ->SetEase(Ease::OutBack);
    // A quarter of a second is half the duration: money is 0.2 + 0.35 = 0.55 and score is 3 + 7 =
    // 10.
    Advance(manager, 2, 0.125f);
    EXPECT_NEAR(money, 0.55, 1e-9);
    EXPECT_EQ(score, 10);
    EXPECT_GT(scale.x, 1.0f);  // the back ease overshoots on the way
    Advance(manager, 2, 0.125f);
    EXPECT_EQ(money, 0.9);  // 0.2 + (0.9 - 0.2) would miss it by a bit
    EXPECT_EQ(score, 17);
    EXPECT_EQ(scale, (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TweenTest, EngineVectorsTweenDirectly) {
    // Fails at compile time if the engine's vector stops meeting the concept the vector tweens ask
    // for.
    static_assert(Vector3Like<engine::Vector3>);
    engine::Vector3 position(1.0f, 2.0f, 3.0f);
    manager.ToVector(&position, engine::Vector3(3.0f, 2.0f, -1.0f), 1.0f);
    Advance(manager, 1, 0.5f);
    // Half way, x goes from 1 to 2 on its way to 3, and z from 3 to 1 on its way to -1.
    EXPECT_EQ(position.x, 2.0f);
    EXPECT_EQ(position.z, 1.0f);
    Advance(manager, 1, 0.5f);
    EXPECT_EQ(position.x, 3.0f);
    EXPECT_EQ(position.z, -1.0f);
}

TEST_F(TweenTest, StartsFromTheValueAtStartNotAtCreation) {
    float value = 0.0f;
    manager.ToFloat(&value, 10.0f, 1.0f)->SetDelay(0.5f);
    // Changed after creation but before the delay is over. The start value is read only when the
    // tween starts, so it runs from 4 to 10 and stands at 7 half way. Reading it at creation would
    // give 5.
    value = 4.0f;
    Advance(manager, 2, 0.25f);  // the delay passes exactly
    EXPECT_EQ(value, 4.0f);
    Advance(manager, 2, 0.25f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, IndependentTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    manager.ToFloat(&scaled, 1.0f, 1.0f);
    // With true the tween follows the second argument of Update, the unscaled delta, and keeps
    // moving while the scaled one is 0.
    manager.ToFloat(&unscaled, 1.0f, 1.0f)->SetUpdate(true);
    manager.Update(0.0f, 0.5f);  // time scale 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
    manager.Update(0.25f, 0.5f);
    EXPECT_EQ(scaled, 0.25f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, AKilledTweenCallsNothingMore) {
    float value = 0.0f;
    int setterCalls = 0;
    int updates = 0;
    int completions = 0;
    int kills = 0;
    TweenPtr tween = manager.ToFloat([&] { return value; },
                                     [&](float v) {
                                         value = v;
                                         ++setterCalls;
                                     },
                                     1.0f, 1.0f);
    tween->OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Advance(manager, 2, 0.25f);
    tween->Kill();
    // The second kill does nothing, so the kill notice still counts once.
    tween->Kill();
    const int settersAtKill = setterCalls;
    Advance(manager, 10, 0.25f);
    // None of these may revive a dead tween or touch its target. Restart would otherwise write the
    // start value, and Complete would write the end value.
    tween->Play();
    tween->Restart();
    tween->Complete();
    Advance(manager, 10, 0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(setterCalls, settersAtKill);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, KillFromItsOwnUpdateStopsAtOnce) {
    float value = 0.0f;
    std::vector<std::string> calls;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 1.0f);
    tween
        ->OnUpdate([&] {
            calls.push_back("update");
            // The tween dies inside its own callback. Neither the remaining frames nor the
            // completion may follow, only the kill notice.
            tween->Kill();
        })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Advance(manager, 8, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "kill"}));
    tween.reset();  // the callbacks held the handle; dropping it here must not matter
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    float value = 0.0f;
    std::vector<std::string> calls;
    TweenPtr tween = manager.ToFloat(&value, 3.0f, 1.0f);
    tween->SetEase(Ease::InOutBack).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    Advance(manager, 1, 0.25f);
    // Completing comes first and killing second, so the completion callback runs before the kill
    // notice, and the value skips from wherever the ease had it straight to 3.
    tween->Kill(true);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, CallbacksComeInLifecycleOrder) {
    float value = 0.0f;
    std::vector<std::string> calls;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 0.5f);
    tween->SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // Each frame is exactly one loop. In the first, the loop boundary is crossed on the way, so
    // the step notice comes before the update. In the last, the update comes first, followed by
    // step, complete and kill.
    Advance(manager, 2, 0.5f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start", "step", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, LoopCountsAreExact) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;
    };
    // From 2 to 6 over 1 s a loop: yoyo loops end where an odd count would finish going forward.
    const Case cases[] = {{1, LoopType::Restart, 6.0f},
                          {3, LoopType::Restart, 6.0f},
                          {2, LoopType::Yoyo, 2.0f},
                          {3, LoopType::Yoyo, 6.0f},
                          {4, LoopType::Yoyo, 2.0f}};
    for (const Case& c : cases) {
        float value = 2.0f;
        int steps = 0;
        int completions = 0;
        TweenPtr tween = manager.ToFloat(&value, 6.0f, 1.0f);
        tween->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        // Stops one quarter second short of the end. With 3 loops that is 11 frames or 2.75 s, so
        // 2 loops are done and the 12th frame brings both the third step and the completion.
        Advance(manager, c.loops * 4 - 1, 0.25f);
        EXPECT_EQ(steps, c.loops - 1) << c.loops;
        EXPECT_EQ(completions, 0);
        Advance(manager, 1, 0.25f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(value, c.endValue);
        EXPECT_EQ(tween->CompletedLoops(), c.loops);
        // Another second must not add a loop.
        Advance(manager, 4, 0.25f);
        EXPECT_EQ(steps, c.loops);
    }
}

TEST_F(TweenTest, YoyoComesBackTheWayItWent) {
    float value = 0.0f;
    manager.ToFloat(&value, 4.0f, 1.0f)->SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
    Advance(manager, 1, 0.5f);
    // In-quad at half time is 0.25, and a quarter of 4 is 1.
    EXPECT_EQ(value, 1.0f);
    Advance(manager, 2, 0.5f);  // half way back
    // The way back mirrors the curve instead of easing afresh from the far end, which would give 4
    // - 1 = 3 here.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, OneBigStepCrossesEveryLoopBoundary) {
    float value = 0.0f;
    std::vector<float> atEachStep;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 0.25f);
    tween->SetLoops(5).OnStepComplete([&] { atEachStep.push_back(value); });
    // 0.875 s is three and a half loops of 0.25 s. Each of the three boundaries gets its own step
    // notice, with the value at the loop's end when it fires, and the remaining half loop leaves
    // the value at 0.5.
    manager.Update(0.875f, 0.875f);
    EXPECT_EQ(atEachStep, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(tween->CompletedLoops(), 3);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float value = 0.0f;
    int steps = 0;
    int completions = 0;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 0.5f);
    tween->SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
    // 10.25 s is 20.5 loops. After an even number of yoyo loops the tween is going forward again,
    // so half a loop gives 0.5.
    Advance(manager, 41, 0.25f);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(value, 0.5f);
    tween->Complete();  // an endless tween has no end to jump to
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween->IsPlaying());
    // With loops included, an endless tween has an infinite duration.
    EXPECT_TRUE(std::isinf(tween->Duration(true)));
}

TEST_F(TweenTest, DelayComesBeforeStartAndItsRemainderMovesTheTween) {
    float value = 0.0f;
    int starts = 0;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 1.0f);
    tween->SetDelay(0.4f).OnStart([&] { ++starts; });
    Advance(manager, 1, 0.25f);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(tween->IsStarted());
    Advance(manager, 1, 0.25f);
    EXPECT_EQ(starts, 1);
    // Two frames make 0.5 s, and the 0.1 s beyond the delay goes to the tween instead of being
    // lost. The comparison allows a small error because 0.4 has no exact float.
    EXPECT_NEAR(value, 0.1f, 1e-6f);
}

TEST_F(TweenTest, CreatedPausedWaitsForPlay) {
    float value = 0.0f;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 1.0f);
    tween->Pause();
    // Time spent paused is not saved up: after a whole second the first frame following Play moves
    // the value by just 0.25.
    Advance(manager, 4, 0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Advance(manager, 1, 0.25f);
    EXPECT_EQ(value, 0.25f);
    tween->Pause();
    Advance(manager, 2, 0.25f);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, AutoPlayOffInTheDefaultsCreatesTweensPaused) {
    TweenSettings settings = LinearSettings();
    // Has to be in place before the tween is created. The tween then stands still until Play is
    // called.
    settings.defaultAutoPlay = false;
    manager.Init(settings);
    float value = 0.0f;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 1.0f);
    Advance(manager, 2, 0.25f);
    EXPECT_EQ(value, 0.0f);
    tween->Play();
    Advance(manager, 2, 0.25f);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, RestartReplaysFromTheStartValues) {
    float value = 1.0f;
    int starts = 0;
    int completions = 0;
    TweenPtr tween = manager.ToFloat(&value, 2.0f, 0.5f);
    // Auto-kill is turned off because a killed tween ignores Restart.
    tween->SetAutoKill(false).SetDelay(0.25f).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
    // One frame of delay and two of movement.
    Advance(manager, 3, 0.25f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());  // no auto-kill
    tween->Restart();
    // Restart writes the start value back at once, without waiting for a frame.
    EXPECT_EQ(value, 1.0f);
    Advance(manager, 1, 0.25f);  // the delay again
    EXPECT_EQ(value, 1.0f);
    Advance(manager, 2, 0.25f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completions, 2);
    // False skips the delay, so the next frame already brings the value half way, to 1.5.
    tween->Restart(false);
    Advance(manager, 1, 0.25f);
    EXPECT_EQ(value, 1.5f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndFiringCallbacks) {
    float value = 0.0f;
    int steps = 0;
    int completions = 0;
    TweenPtr tween = manager.ToFloat(&value, 5.0f, 1.0f);
    tween->SetLoops(3, LoopType::Yoyo).SetDelay(2.0f).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completions;
    });
    // Called before a single frame has run, with the delay still pending. It passes over the delay
    // and all three loops, fires each step notice and the completion, and auto-kill follows. An
    // odd number of yoyo loops ends at the far value, 5.
    tween->Complete();
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, TheDefaultEaseAndOvershootComeFromTheSettings) {
    TweenSettings settings;
    settings.defaultEase = Ease::OutBack;
    settings.defaultOvershootOrAmplitude = 0.0f;
    manager.Init(settings);
    float value = 0.0f;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 1.0f);
    EXPECT_EQ(tween->GetEase(), Ease::OutBack);
    EXPECT_EQ(tween->OvershootOrAmplitude(), 0.0f);
    Advance(manager, 1, 0.5f);
    // At half time that is 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_NEAR(value, 0.875f, 1e-6f);  // out-back without overshoot is out-cubic
}

TEST_F(TweenTest, RecyclableAndIdAreRecorded) {
    TweenSettings settings = LinearSettings();
    settings.defaultRecyclable = true;
    manager.Init(settings);
    float value = 0.0f;
    TweenPtr tween = manager.ToFloat(&value, 1.0f, 1.0f);
    EXPECT_TRUE(tween->IsRecyclable());
    // A setting on the tween itself overrides the default from the settings.
    tween->SetRecyclable(false).SetId("score");
    EXPECT_FALSE(tween->IsRecyclable());
    EXPECT_EQ(tween->Id(), "score");
    // Made from a pointer, a tween takes that pointer as its target without being told.
    EXPECT_EQ(tween->Target(), &value);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstFrame) {
    float value = 0.0f;
    int completions = 0;
    manager.ToFloat(&value, 9.0f, 0.0f)->OnComplete([&] { ++completions; });
    // Creating the tween writes nothing, even with no duration. The first update does, and it may
    // itself have a delta of 0.
    EXPECT_EQ(value, 0.0f);
    manager.Update(0.0f, 0.0f);
    EXPECT_EQ(value, 9.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tovrane::tween
