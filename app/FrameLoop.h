#pragma once
// The executable's frame loop: frames at the target frame rate from a clock the caller gives, so
// tests run it on a clock of their own.
#include <chrono>

namespace tovrane::engine {
class Engine;
}

namespace tovrane::app {

// When each frame is due. Every deadline is one frame period after the one before, not after the
// wake-up: a wake-up is always a little late, and counting from it would add that lateness to every
// frame (about 59.5 frames a second for 60). A wake-up more than a whole period late (a stall) skips
// the deadlines already past, so the missed frames are not run back to back to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Duration = Clock::duration;

    explicit FramePacer(TimePoint start) : deadline_(start), lastWake_(start) {}

    // A frame rate of 0 or less runs at 60.
    static Duration Period(int fps);
    TimePoint Next(int fps) const { return deadline_ + Period(fps); }
    // The frame due at Next(fps) woke at `now`: its delta time in seconds.
    float Wake(TimePoint now, int fps);

private:
    TimePoint deadline_;
    TimePoint lastWake_;
};

class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual FramePacer::TimePoint Now() = 0;
    virtual void SleepUntil(FramePacer::TimePoint deadline) = 0;
};

// The real one: the steady clock and the thread's sleep.
class SteadyFrameClock : public FrameClock {
public:
    FramePacer::TimePoint Now() override;
    void SleepUntil(FramePacer::TimePoint deadline) override;
};

// What runs around each step: the window's input before, its picture after.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
};

// Steps the engine at its target frame rate until the application asks to quit or `frames` frames
// ran (a negative count: no limit). A stop signal asks the application to quit before the next frame.
void RunFrames(engine::Engine& engine, FrameClock& clock, long frames, FrameHooks* hooks = nullptr);

}  // namespace tovrane::app
