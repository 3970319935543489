/*
 * Converts between whole seconds and DateTime by offsetting from ServerTimeMgr::StartTime(), and
 * formats clock and countdown values.
 */
#include "framework/time/TimeUtil.h"

#include "framework/time/ServerTimeMgr.h"

namespace tovrane {

DateTime TimeUtil::TimestampToLocalTime(std::int32_t unixSeconds) {
    // Widened before multiplying: in 32 bits the product would overflow past 2147 seconds.
    return ServerTimeMgr::StartTime().AddMicros(static_cast<std::int64_t>(unixSeconds) * DateTime::kMicrosPerSecond);
}

std::int32_t TimeUtil::LocalTimeToTimestamp(const DateTime& dateTime) {
    std::int64_t micros = dateTime.Micros() - ServerTimeMgr::StartTime().Micros();
    // Division truncates toward zero, so a moment half a second before the start gives 0, not -1.
    return static_cast<std::int32_t>(micros / DateTime::kMicrosPerSecond);
}

std::int32_t TimeUtil::GetHourSeconds() { return ServerTimeMgr::GetNow().Hour() * 3600; }
std::int32_t TimeUtil::GetMinuteSeconds() { return ServerTimeMgr::GetNow().Minute() * 60; }
std::int32_t TimeUtil::GetSecond() { return ServerTimeMgr::GetNow().Second(); }

std::string TimeUtil::PadTwo(std::int32_t n) {
    if (n > 9) return std::to_string(n);
    std::string padded(1, '0');
    return padded.append(std::to_string(n));
}

std::string TimeUtil::FormatMinuteSecond(std::int32_t seconds) {
    if (seconds < 0) return "0";
    // Whole hours drop out: 3725 leaves 125, shown as 02:05.
    std::int32_t r = seconds % 86400 % 3600;
    return PadTwo(r / 60) + ":" + PadTwo(r % 60);
}

}  // namespace tovrane
