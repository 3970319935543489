#include "framework/util/RuntimeUtil.h"

#include <cmath>
#include <cstdint>

#include "framework/clock/TimeSource.h"
#include "framework/text/Format.h"
#include "platform/engine/Engine.h"

namespace tovrane {

namespace {

const std::thread::id kMainThreadId = std::this_thread::get_id();

constexpr double kRealTimeAheadSeconds = 0.05;
// Share of each new frame in the smoothed duration.
constexpr double kSmoothing = 0.2;

// Sampled when the frame rate is asked for. Frames between two asks are folded in as their average,
// so the value does not depend on how often it is read.
struct FrameSampler {
    std::uint64_t engine = 0;  // the engine's serial
    int frame = 0;
    double realtime = 0;
    double smoothed = 0;
};

double SmoothedFrameSeconds() {
    static FrameSampler s;
    // The engine only tells one run from the next; the clocks are read through TimeSource.
    engine::Engine* e = engine::Engine::Current();
    if (!e) return 0;
    const int frameCount = TimeSource::FrameCount();
    const double realtime = TimeSource::RealtimePrecise();
    if (frameCount <= 0) return 0;
    // A new engine (a restart, or a test's fresh one, maybe at the old address) starts over.
    if (s.engine != e->serial() || s.frame <= 0 || frameCount < s.frame || realtime < s.realtime) {
        s = {e->serial(), frameCount, realtime, TimeSource::UnscaledDeltaTime()};
        return s.smoothed;
    }
    int frames = frameCount - s.frame;
    if (frames > 0) {
        double average = (realtime - s.realtime) / frames;
        double keep = std::pow(1 - kSmoothing, frames);
        s.smoothed = s.smoothed * keep + average * (1 - keep);
        s.frame = frameCount;
        s.realtime = realtime;
    }
    return s.smoothed;
}

}  // namespace

std::thread::id RuntimeUtil::mainThreadId() { return kMainThreadId; }

int RuntimeUtil::GetProcessorCount() {
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

bool RuntimeUtil::IsRealTimeAhead() {
    return TimeSource::Realtime() - TimeSource::ScaledTime() > kRealTimeAheadSeconds;
}

float RuntimeUtil::GetFps() {
    double seconds = SmoothedFrameSeconds();
    return seconds > 0 ? static_cast<float>(1 / seconds) : 0.0f;
}

std::string RuntimeUtil::GetFpsText() { return Format("{0:F0}", GetFps()); }

}  // namespace tovrane
