#pragma once
// Wall clock and time zone, injectable so date logic can be tested. Defaults to the system clock.
#include <cstdint>
#include <optional>

namespace tovrane::engine {

struct ClockState {
    std::optional<std::int64_t> nowUnixMs;
    std::optional<int> timeZoneOffsetMinutes;
};

class Clock {
public:
    static std::int64_t NowUnixMs();
    // Local time minus UTC, in minutes (e.g. +480 for UTC+8).
    static int TimeZoneOffsetMinutes();

    // Fixes the wall clock at a value (it then moves only by AdvanceMs).
    static void SetNowUnixMs(std::int64_t ms);
    static void AdvanceMs(std::int64_t ms);
    static void SetTimeZoneOffsetMinutes(int minutes);
    static void UseSystem();

    static std::int64_t SystemNowUnixMs();
    static int SystemTimeZoneOffsetMinutes();
};

}  // namespace tovrane::engine
