/*
 * Runs the engine at a steady rate: sleep until the pacer's next deadline, take the real elapsed
 * time, run the hooks around one step, then test for quitting. The pacer keeps two times apart:
 * the deadline sets when frames are due, and the last wake-up sets the delta time.
 */
#include "app/FrameLoop.h"

#include <string>
#include <thread>
#include <typeinfo>

#include "app/StopSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tovrane::app {

FramePacer::Duration FramePacer::Period(int fps) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
}

float FramePacer::Wake(TimePoint now, int fps) {
    const Duration period = Period(fps);
    deadline_ += period;
    // Whole periods already missed are added to the deadline by integer division. At 50 fps (20
    // ms), with the deadline at 100 ms and a wake-up at 165, 65 / 20 gives 3, so the deadline
    // becomes 160 and the next frame is due at 180.
    if (now - deadline_ >= period) deadline_ += (now - deadline_) / period * period;
    // Measured from wake-up to wake-up, so after a stall the delta time holds the full stall,
    // though the deadlines were skipped.
    const float dt = std::chrono::duration<float>(now - lastWake_).count();
    lastWake_ = now;
    return dt;
}

FramePacer::TimePoint SteadyFrameClock::Now() { return FramePacer::Clock::now(); }

void SteadyFrameClock::SleepUntil(FramePacer::TimePoint deadline) { std::this_thread::sleep_until(deadline); }

void RunFrames(engine::Engine& engine, FrameClock& clock, long frames, FrameHooks* hooks) {
    FramePacer pacer(clock.Now());
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        // Read each frame: the game may change its frame rate while it runs.
        const int fps = engine::Application::targetFrameRate();
        clock.SleepUntil(pacer.Next(fps));
        const float dt = pacer.Wake(clock.Now(), fps);
        // The quit flag is tested after the step, so the frame that takes the stop request still
        // runs.
        if (StopSignals::TakeRequest()) engine::Application::Quit();
        try {
            if (hooks) hooks->BeforeFrame();
            engine.Step(dt);
            if (hooks) hooks->AfterFrame();
        } catch (const std::exception& e) {
            // Nothing caught it: logged and reported (the log capture's second file) before it
            // ends the program.
            const std::string type = typeid(e).name();
            auto& sink = engine::LogSink::Instance();
            sink.WriteMessage(engine::LogType::Exception, e.what());
            sink.ReportUnhandled({e.what(), type, "", type + ": " + e.what(), true});
            throw;
        }
        if (engine::Application::quitRequested()) break;
    }
}

}  // namespace tovrane::app
