#pragma once
// Hand-driven clocks for the time tests: a fresh engine whose game clocks, wall clock and zone the
// test sets directly, and a captured log.
#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tovrane::test {

class ClockDriver {
public:
    ClockDriver() : engine_(std::make_unique<engine::Engine>()) {
        engine_->clock().nowUnixMs = 0;
        engine_->clock().timeZoneOffsetMinutes = 0;
        engine::LogSink::Instance().Clear();
        engine::LogSink::Instance().SetCapture(true);
    }
    ~ClockDriver() {
        engine_.reset();
        engine::LogSink::Instance().SetCapture(false);
        engine::LogSink::Instance().Clear();
    }
    ClockDriver(const ClockDriver&) = delete;
    ClockDriver& operator=(const ClockDriver&) = delete;

    engine::Engine& engine() { return *engine_; }

    // Sets every game clock to the same value, without running a frame.
    void SetAll(float t) {
        auto& s = engine_->time();
        s.deltaTime = s.unscaledDeltaTime = static_cast<float>(t - s.unscaledTime);
        s.time = s.unscaledTime = s.realtime = t;
    }
    // One engine frame of dt real seconds.
    void Step(float dt) { engine_->Step(dt); }
    void SetTimeScale(float scale) { engine_->time().timeScale = scale; }

    void SetUtcSeconds(std::int64_t s) { engine_->clock().nowUnixMs = s * 1000; }
    void AddUtcSeconds(std::int64_t s) { *engine_->clock().nowUnixMs += s * 1000; }
    void SetZoneOffset(std::int32_t seconds) { engine_->clock().timeZoneOffsetMinutes = seconds / 60; }

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tovrane::test
