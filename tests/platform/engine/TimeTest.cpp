/*
 * Drives the engine clocks frame by frame through the fixture's Step and reads back what Time and
 * Clock report. The argument of Step is the real length of a frame: unscaled and real time take it
 * as it is, while scaled time is cut to the maximum delta and multiplied by the time scale.
 * FixedReader samples Time from inside FixedUpdate, so the view within a fixed step can be
 * compared with the view after the frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;
using TimeTest = EngineFixture;

class FixedReader : public Component {
public:
    // No fixed step here yields -1, so a FixedUpdate that never ran fails the comparisons. Later
    // steps overwrite earlier samples.
    float seenDelta = -1, seenTime = -1;

protected:
    void FixedUpdate() override {
        seenDelta = Time::deltaTime();
        seenTime = Time::time();
    }
};

TEST_F(TimeTest, StepAdvancesClocksWithTimeScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    Step(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    Time::SetTimeScale(0.5f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // 0.1 at scale 1 plus 0.1 * 0.5 makes 0.15: a new scale leaves the time already counted alone.
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    Time::SetTimeScale(0);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(LogContains("[Time]"));
}

TEST_F(TimeTest, LongFramesAreClampedOnScaledTimeOnly) {
    Step(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 5.0f);
    Time::SetMaximumDeltaTime(1.0f);
    Step(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f);
}

TEST_F(TimeTest, FixedStepSeesFixedDeltaAndFixedTime) {
    auto* r = GameObject::Create("a")->AddComponent<FixedReader>();
    Step(0.01f);
    Step(0.03f);  // 0.04 in total: fixed steps at 0.02 and 0.04
    EXPECT_FLOAT_EQ(r->seenDelta, 0.02f);
    EXPECT_FLOAT_EQ(r->seenTime, 0.04f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.03f) << "outside the fixed step the frame delta is back";
    Time::SetFixedDeltaTime(0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.5f);
}

TEST_F(TimeTest, NonFiniteScaleAndFrameTimeAreRefused) {
    auto* r = GameObject::Create("a")->AddComponent<FixedReader>();
    Step(0.02f);  // started
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(LogContains("[Time]timeScale"));
    Step(0.02f);  // would never end with an infinite fixed-step backlog
    EXPECT_FLOAT_EQ(r->seenDelta, 0.02f);

    // Neither frame moves a clock, so the two frames of 0.02 still make 0.04, yet both are
    // counted, which gives 4 frames.
    Step(std::numeric_limits<float>::infinity());
    Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.04f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.04f);
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(TimeTest, WallClockIsInjectable) {
    EXPECT_EQ(Clock::NowUnixMs(), kStartUnixMs);
    Clock::AdvanceMs(1500);
    EXPECT_EQ(Clock::NowUnixMs(), kStartUnixMs + 1500);
    Clock::SetTimeZoneOffsetMinutes(480);
    EXPECT_EQ(Clock::TimeZoneOffsetMinutes(), 480);
    Clock::UseSystem();
    // Going back to the system clock drops both the injected time and the injected zone offset.
    EXPECT_GT(Clock::NowUnixMs(), kStartUnixMs);
    EXPECT_EQ(Clock::TimeZoneOffsetMinutes(), Clock::SystemTimeZoneOffsetMinutes());
}

}  // namespace
}  // namespace tovrane::engine
