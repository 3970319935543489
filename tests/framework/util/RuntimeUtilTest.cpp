/*
 * Checks the runtime helpers for the main thread, frame rate, clock drift and object identity. The
 * frame tests drive the engine by hand through the fixture, passing each frame's duration in
 * seconds, so the expected rates follow from the steps and not from real time.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/util/RuntimeUtil.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

class RuntimeUtilTest : public test::EngineFixture {};

TEST_F(RuntimeUtilTest, MainThreadAndProcessors) {
    EXPECT_EQ(RuntimeUtil::mainThreadId(), std::this_thread::get_id());
    std::thread::id seen;
    // Asked from another thread, the answer must still be the main thread's id. The join comes
    // before seen is read, so the two threads do not race on it.
    std::thread worker([&] { seen = RuntimeUtil::mainThreadId(); });
    worker.join();
    EXPECT_EQ(seen, std::this_thread::get_id());
    EXPECT_GE(RuntimeUtil::GetProcessorCount(), 1);
}

TEST_F(RuntimeUtilTest, FpsFollowsTheSmoothedFrameDuration) {
    EXPECT_EQ(RuntimeUtil::GetFps(), 0.0f);
    EXPECT_EQ(RuntimeUtil::GetFpsText(), "0");
    Step(0.02f);
    // The first frame sets the value outright: 1 / 0.02 = 50.
    EXPECT_NEAR(RuntimeUtil::GetFps(), 50.0f, 0.01f);
    EXPECT_EQ(RuntimeUtil::GetFpsText(), "50");
    // Unread frames count as well: many slow frames pull the value down to their rate.
    StepFrames(60, 0.04f);
    EXPECT_NEAR(RuntimeUtil::GetFps(), 25.0f, 0.1f);
    // One slow frame moves it only part of the way.
    StepFrames(1, 0.1f);
    float fps = RuntimeUtil::GetFps();
    // The slow frame alone would be 10 frames per second, so the smoothed value must lie between
    // 10 and 25.
    EXPECT_LT(fps, 25.0f);
    EXPECT_GT(fps, 10.0f);
}

TEST_F(RuntimeUtilTest, FpsStartsOverWithANewEngine) {
    StepFrames(30, 0.1f);
    EXPECT_NEAR(RuntimeUtil::GetFps(), 10.0f, 0.01f);
    RestartEngine();
    EXPECT_EQ(RuntimeUtil::GetFps(), 0.0f);
    // If the old average survived the restart, one frame of 0.01 s could not bring the value to
    // 100.
    Step(0.01f);
    EXPECT_NEAR(RuntimeUtil::GetFps(), 100.0f, 0.1f);
}

TEST_F(RuntimeUtilTest, RealTimeAheadOfTheFrameClock) {
    Step(0.02f);
    EXPECT_FALSE(RuntimeUtil::IsRealTimeAhead());
    engine::Time::SetTimeScale(0.5f);
    // At half scale the frame clock gains 0.04 s here.
    Step(0.08f);  // 0.04 s behind
    EXPECT_FALSE(RuntimeUtil::IsRealTimeAhead());
    Step(0.04f);  // 0.06 s behind
    EXPECT_TRUE(RuntimeUtil::IsRealTimeAhead());
}

TEST(RuntimeUtilIdentityTest, SameObjectIsIdentity) {
    struct A {
        virtual ~A() = default;
        int a = 0;
    };
    struct B {
        virtual ~B() = default;
        int b = 0;
    };
    // The two bases sit at different addresses inside C, so comparing the raw pointers would not
    // do; both must lead to the same complete object.
    struct C : A, B {};
    C c;
    C other;
    const A* asA = &c;
    const B* asB = &c;
    EXPECT_TRUE(RuntimeUtil::IsSameObject(asA, asB));
    EXPECT_FALSE(RuntimeUtil::IsSameObject(asA, static_cast<const B*>(&other)));
    int x = 1, y = 1;
    // Equal values in two variables are still two objects.
    EXPECT_FALSE(RuntimeUtil::IsSameObject(&x, &y));
    EXPECT_TRUE(RuntimeUtil::IsSameObject(&x, &x));
    const int* none = nullptr;
    EXPECT_TRUE(RuntimeUtil::IsSameObject(none, none));
}

}  // namespace
}  // namespace tovrane
