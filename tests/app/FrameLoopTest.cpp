#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/StopSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tovrane::app {
namespace {

using namespace std::chrono_literals;
using TimePoint = FramePacer::TimePoint;

// Every sleep ends a little late, as a real one does; one chosen sleep ends much later (a stall).
class LateClock : public FrameClock {
public:
    std::chrono::nanoseconds lateness = 300us;
    int stallAtSleep = -1;
    std::chrono::nanoseconds stall{};
    std::vector<TimePoint> wakes;

    TimePoint Now() override { return now_; }
    void SleepUntil(TimePoint deadline) override {
        if (deadline > now_) now_ = deadline;
        now_ += lateness;
        if (sleeps_++ == stallAtSleep) now_ += stall;
        wakes.push_back(now_);
    }

private:
    TimePoint now_{};
    int sleeps_ = 0;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetTargetFrameRate(60); }
    engine::Engine engine_;
};

TEST_F(FrameLoopTest, LateWakeUpsDoNotSlowTheFrameRate) {
    LateClock clock;
    RunFrames(engine_, clock, 600);
    ASSERT_EQ(clock.wakes.size(), 600u);
    // 600 frames at 60 a second end at 10 s plus one wake-up's lateness; counting each period from
    // the wake-up took 10.18 s.
    EXPECT_GE(clock.wakes.back() - TimePoint{}, 10s);
    EXPECT_LE(clock.wakes.back() - TimePoint{}, 10s + 1ms);
}

TEST_F(FrameLoopTest, AfterAStallTheMissedFramesAreSkippedNotRunInABurst) {
    LateClock clock;
    clock.lateness = 0ns;
    clock.stallAtSleep = 10;
    clock.stall = 100ms;  // six periods and a bit
    RunFrames(engine_, clock, 80);
    for (std::size_t i = 11; i < clock.wakes.size(); ++i) {
        const auto gap = clock.wakes[i] - clock.wakes[i - 1];
        EXPECT_GT(gap, 0ns) << "frame " << i << " ran at once after the one before";
        EXPECT_LE(gap, FramePacer::Period(60)) << "frame " << i;
    }
    // Back on the schedule it had, with the six frames due during the stall dropped.
    const auto period = FramePacer::Period(60);
    for (std::size_t i = 11; i < clock.wakes.size(); ++i) {
        EXPECT_EQ(clock.wakes[i] - TimePoint{}, static_cast<long>(i + 1 + 6) * period) << "frame " << i;
    }
}

}  // namespace
}  // namespace tovrane::app

namespace tovrane::app {
namespace {

TEST(FrameHooksTest, TheDisplayRunsAroundEachStepAndAQuitEndsTheLoopAfterItsFrame) {
    engine::Engine engine;
    struct Clock : FrameClock {
        TimePoint now{};
        TimePoint Now() override { return now; }
        void SleepUntil(TimePoint deadline) override { now = deadline; }
    } clock;
    struct Hooks : FrameHooks {
        std::vector<std::string> calls;
        int before = 0;
        void BeforeFrame() override {
            calls.push_back("before " + std::to_string(engine::Time::frameCount()));
            if (++before == 3) engine::Application::Quit();  // as the window's close button does
        }
        void AfterFrame() override { calls.push_back("after " + std::to_string(engine::Time::frameCount())); }
    } hooks;
    RunFrames(engine, clock, 10, &hooks);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2", "before 2", "after 3"}));
}

// Both stop signals end the loop as the close button does: the frame in which one arrived still
// runs, and the quit comes from the application, not from the handler.
TEST(StopSignalsTest, AStopSignalQuitsLikeClosingTheWindow) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        struct sigaction saved[2] {};
        sigaction(SIGINT, nullptr, &saved[0]);
        sigaction(SIGTERM, nullptr, &saved[1]);
        engine::Engine engine;
        struct Clock : FrameClock {
            TimePoint now{};
            int sleeps = 0;
            TimePoint Now() override { return now; }
            void SleepUntil(TimePoint deadline) override {
                now = deadline;
                if (++sleeps == 3) std::raise(sleeping);
            }
            int sleeping = SIGINT;
        } clock;
        clock.sleeping = signal;
        StopSignals::Install();
        RunFrames(engine, clock, 10);
        sigaction(SIGINT, &saved[0], nullptr);
        sigaction(SIGTERM, &saved[1], nullptr);
        EXPECT_EQ(engine::Time::frameCount(), 3);
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_FALSE(StopSignals::TakeRequest());  // taken by the loop
    }
}

// A frame whose exception nothing caught is logged and reported as escaped, then still ends the loop.
TEST_F(FrameLoopTest, AnExceptionEscapingAFrameIsReportedBeforeItLeaves) {
    struct Throwing : FrameHooks {
        void BeforeFrame() override { throw std::runtime_error("lost"); }
        void AfterFrame() override {}
    } hooks;
    std::vector<engine::UnhandledException> reported;
    auto& sink = engine::LogSink::Instance();
    const auto id = sink.AddUnhandledListener([&](const engine::UnhandledException& e) { reported.push_back(e); });
    std::vector<engine::LogType> types;
    const auto logId = sink.AddListener([&](std::string_view, std::string_view, engine::LogType t) { types.push_back(t); }, true);
    LateClock clock;
    EXPECT_THROW(RunFrames(engine_, clock, 3, &hooks), std::runtime_error);
    sink.RemoveUnhandledListener(id);
    sink.RemoveListener(logId);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].message, "lost");
    EXPECT_TRUE(reported[0].isTerminating);
    EXPECT_EQ(types, std::vector<engine::LogType>{engine::LogType::Exception});
}

}  // namespace
}  // namespace tovrane::app
