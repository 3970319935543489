#pragma once
// The framework's one reading point for the engine's clocks, the wall clock and the time zone, so
// every timer, routine and date helper agrees on what "now" is.
#include <cstdint>

namespace tovrane {

// Which clock a timer component reads.
enum class TimerTimeType : std::int32_t {
    Null = -1,
    Time = 0,
    UnscaledTime = 1,
    RealtimeSinceStartup = 2,
};

// The member name, as timer names carry it ("TimerUtil_UnscaledTime").
const char* TimerTimeTypeName(TimerTimeType type);

class TimeSource {
public:
    // Game clocks, 32-bit seconds as the timing rules assume. Null reads 0.
    static float Read(TimerTimeType type);
    static float ScaledTime() { return Read(TimerTimeType::Time); }
    static float UnscaledTime() { return Read(TimerTimeType::UnscaledTime); }
    static float Realtime() { return Read(TimerTimeType::RealtimeSinceStartup); }
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();
    // Real seconds since start-up at full precision, for averages over many frames.
    static double RealtimePrecise();

    // Wall clock: microseconds (milliseconds) since the Unix epoch, UTC.
    static std::int64_t UtcNowMicros();
    static std::int64_t UtcNowMillis();
    // The device zone's offset from UTC, in seconds, at the given Unix second.
    static std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds);
};

}  // namespace tovrane
