/*
 * Checks the project's setup of the tween library and its thin helpers for recycling,
 * interpolation and sequences. Each test that needs the library builds its own manager and
 * initialises it first, so no settings leak between tests. Values move only when Update is called
 * with explicit time steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/time/TweenSetup.h"

namespace tovrane {
namespace {

using engine::Vector3;

TEST(TweenSetupTest, InitConfiguresTheLibrary) {
    tween::TweenManager manager;
    TweenSetup::Init(manager);
    EXPECT_EQ(manager.TweenerCapacity(), 1024);
    EXPECT_EQ(manager.SequenceCapacity(), 1024);
    EXPECT_EQ(manager.Settings().tweenersCapacity, 1024);
    EXPECT_EQ(manager.Settings().sequencesCapacity, 1024);
    EXPECT_EQ(manager.Settings().defaultEase, tween::Ease::Linear);
    EXPECT_EQ(manager.Settings().defaultOvershootOrAmplitude, 1.70158f);
    EXPECT_EQ(manager.Settings().defaultPeriod, 0.0f);

    float value = 0.0f;
    // No ease is given, so the tween takes the configured default: linear, which puts the value at
    // 5 of 10 after half the second.
    tween::TweenPtr made = manager.ToFloat(&value, 10.0f, 1.0f);
    EXPECT_EQ(made->GetEase(), tween::Ease::Linear);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST(TweenSetupTest, SetRecyclableMarksTheTween) {
    tween::TweenManager manager;
    TweenSetup::Init(manager);
    float value = 0.0f;
    tween::TweenPtr made = manager.ToFloat(&value, 1.0f, 1.0f);
    EXPECT_FALSE(made->IsRecyclable());
    // The helper returns the tween it was given, so calls can be chained.
    EXPECT_EQ(&TweenSetup::SetRecyclable(*made), made.get());
    EXPECT_TRUE(made->IsRecyclable());
}

TEST(TweenSetupTest, LerpLinearFollowsTheElapsedShareAndHitsBothEnds) {
    const Vector3 from{1.0f, -2.0f, 0.1f};
    const Vector3 to{3.7f, 8.3f, -0.3f};
    struct Case {
        float time, start, duration;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {2.0f, 2.0f, 4.0f, from},                                  // at the start
        {6.0f, 2.0f, 4.0f, to},                                    // at the end, exactly
        {3.0f, 2.0f, 4.0f, from * 0.75f + to * 0.25f},             // a quarter in
        {1.0f, 2.0f, 4.0f, from},                                  // before the start
        {9.0f, 2.0f, 4.0f, to},                                    // past the end
        {5.0f, 5.0f, 0.0f, to},                                    // no duration: already there
    };
    for (const Case& c : cases) {
        const Vector3 got = TweenSetup::LerpLinear(c.time, c.start, c.duration, from, to);
        EXPECT_TRUE(Vector3::Near(got, c.expected, 1e-5f))
            << c.time << " " << c.start << " " << c.duration << ": " << got.x << "," << got.y << "," << got.z;
    }
    // The table allows a small tolerance, but the ends must match exactly. Computing from + (to -
    // from) * 1 can miss the target by a rounding error.
    EXPECT_EQ(TweenSetup::LerpLinear(6.0f, 2.0f, 4.0f, from, to), to);
    EXPECT_EQ(TweenSetup::LerpLinear(2.0f, 2.0f, 4.0f, from, to), from);
}

TEST(TweenSetupTest, SequenceOperationsForwardToTheLibrary) {
    tween::TweenManager manager;
    TweenSetup::Init(manager);
    float a = 0.0f, b = 0.0f;
    tween::SequencePtr sequence = TweenSetup::NewSequence(manager);
    ASSERT_TRUE(sequence);
    // Paused before anything is appended, so the update ahead of Play must leave both values
    // alone.
    sequence->Pause();
    EXPECT_EQ(&TweenSetup::Append(*sequence, manager.ToFloat(&a, 1.0f, 1.0f)), sequence.get());
    TweenSetup::Append(*sequence, manager.ToFloat(&b, 2.0f, 1.0f));
    EXPECT_EQ(sequence->ItemCount(), 2u);

    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 0.0f);  // paused until played
    TweenSetup::Play(*sequence);
    // Appended tweens run one after the other: this second completes the first, and the next one
    // completes the second. The half second spent paused does not count.
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(a, 1.0f);
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(b, 2.0f);
    // A finished sequence may report itself complete or no longer active, and either is accepted.
    EXPECT_TRUE(sequence->IsComplete() || !sequence->IsActive());
}

}  // namespace
}  // namespace tovrane
