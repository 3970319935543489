#pragma once
// Stateless local-time helpers for countdown texts.
#include <cstdint>
#include <string>

#include "framework/time/DateTime.h"

namespace tovrane {

class TimeUtil {
public:
    static DateTime TimestampToLocalTime(std::int32_t unixSeconds);
    static std::int32_t LocalTimeToTimestamp(const DateTime& dateTime);
    static std::int32_t GetHourSeconds();
    static std::int32_t GetMinuteSeconds();
    static std::int32_t GetSecond();
    static std::string PadTwo(std::int32_t n);
    // "mm:ss" of the seconds within the hour; "0" for a negative count.
    static std::string FormatMinuteSecond(std::int32_t seconds);
};

}  // namespace tovrane
