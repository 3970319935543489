/*
 * Checks EvaluateEase as a pure function of curve, elapsed time, duration, overshoot and period.
 * All curves are held to exact end values, and a table pins single points that can be worked out
 * by hand. Further tests cover what the last two parameters do to the back and elastic curves, and
 * a duration of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/tween/Ease.h"

namespace tovrane::tween {
namespace {

// The end-value test runs over this list, so a new curve has to be added here to be covered.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic,
    Ease::InExpo,    Ease::OutExpo,   Ease::InOutExpo,  Ease::InCirc,       Ease::OutCirc,
    Ease::InOutCirc, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,    Ease::InOutBounce};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAll) {
        // Compared exactly, not within a tolerance, so that a tweened value lands on its target
        // without a remainder.
        EXPECT_EQ(EvaluateEase(ease, 0.0f, 0.7f, 1.70158f, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, 0.7f, 0.7f, 1.70158f, 0.0f), 1.0f) << static_cast<int>(ease);
        // Time past the duration holds at the end value.
        EXPECT_EQ(EvaluateEase(ease, 2.0f, 0.7f, 1.70158f, 0.0f), 1.0f) << static_cast<int>(ease);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float time;
        float expected;
    };
    // With a duration of 1, time is the fraction t. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InExpo at 0.5 is 2^-5 = 1/32.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, static_cast<float>(1.0 - std::cos(std::numbers::pi / 4.0))},
        {Ease::OutSine, 0.5f, static_cast<float>(std::sin(std::numbers::pi / 4.0))},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.time, 1.0f, 1.70158f, 0.0f), c.expected, 1e-5f)
            << static_cast<int>(c.ease);
    }
}

TEST(EaseTest, BackCurvesOvershootByTheGivenAmount) {
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int i = 1; i < 100; ++i) {
        // The in-curve dips below 0 before it rises, and the out-curve passes 1 before it settles.
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, i / 100.0f, 1.0f, 1.70158f, 0.0f));
        highest = std::max(highest, EvaluateEase(Ease::OutBack, i / 100.0f, 1.0f, 1.70158f, 0.0f));
    }
    // The classic 1.70158 gives a 10% overshoot.
    EXPECT_NEAR(lowest, -0.1f, 2e-3f);
    EXPECT_NEAR(highest, 1.1f, 2e-3f);
    // No overshoot leaves a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 1.0f, 0.0f, 0.0f), 0.125f, 1e-6f);
}

TEST(EaseTest, ElasticPeriodFollowsTheSetting) {
    // With a period of a quarter of the duration the out-curve crosses 1 at 1/16 + k/8 of the way.
    const float a = EvaluateEase(Ease::OutElastic, 0.625f, 2.0f, 1.0f, 0.5f);
    // Time 0.625 of 2.0 is 0.3125 of the way, which is 1/16 + 2/8, the crossing for k = 2.
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 1.0f, 0.0f),
              EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 1.0f, 0.2f));
}

TEST(EaseTest, ZeroDurationIsFinished) {
    // Dividing elapsed time by this duration would be 0 / 0, so the end value is expected instead.
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 0.0f, 0.0f, 1.70158f, 0.0f), 1.0f);
}

}  // namespace
}  // namespace tovrane::tween
