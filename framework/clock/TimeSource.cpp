/*
 * Gives the framework its time values by asking the engine at each call: scaled, unscaled and real
 * time, the frame count, and the wall clock with its zone offset. No state is kept here.
 */
#include "framework/clock/TimeSource.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace tovrane {

const char* TimerTimeTypeName(TimerTimeType type) {
    switch (type) {
        case TimerTimeType::Null: return "Null";
        case TimerTimeType::Time: return "Time";
        case TimerTimeType::UnscaledTime: return "UnscaledTime";
        case TimerTimeType::RealtimeSinceStartup: return "RealtimeSinceStartup";
    }
    // Reached only by a value outside the enumerators, which is named like Null.
    return "Null";
}

float TimeSource::Read(TimerTimeType type) {
    switch (type) {
        case TimerTimeType::Time: return engine::Time::time();
        case TimerTimeType::UnscaledTime: return engine::Time::unscaledTime();
        case TimerTimeType::RealtimeSinceStartup: return engine::Time::realtimeSinceStartup();
        case TimerTimeType::Null: break;
    }
    // Null and values outside the enumerators read as 0.
    return 0.0f;
}

float TimeSource::DeltaTime() { return engine::Time::deltaTime(); }
float TimeSource::UnscaledDeltaTime() { return engine::Time::unscaledDeltaTime(); }
float TimeSource::TimeScale() { return engine::Time::timeScale(); }
void TimeSource::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }
int TimeSource::FrameCount() { return engine::Time::frameCount(); }
double TimeSource::RealtimePrecise() {
    engine::Engine* e = engine::Engine::Current();
    // Without a current engine this gives 0.0, so a zero does not prove that the clock has just
    // started.
    return e ? e->time().realtime : 0.0;
}

// Derived from milliseconds, so it moves in steps of 1000: 1234 ms gives 1234000.
std::int64_t TimeSource::UtcNowMicros() { return UtcNowMillis() * 1000; }
std::int64_t TimeSource::UtcNowMillis() { return engine::Clock::NowUnixMs(); }

// Minutes become seconds with the sign kept: 120 gives 7200 and -300 gives -18000.
std::int32_t TimeSource::UtcOffsetSeconds(std::int64_t /*unixSeconds*/) {
    // The engine's zone is one fixed offset; the instant is kept in the signature for zones with
    // daylight saving.
    return engine::Clock::TimeZoneOffsetMinutes() * 60;
}

}  // namespace tovrane
