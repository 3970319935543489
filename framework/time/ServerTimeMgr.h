#pragma once
// The game server's clock, kept as an offset from the local one, and the fixed date and countdown
// formats every window shows.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/singleton/Singleton.h"
#include "framework/time/DateTime.h"

namespace tovrane {

class ServerTimeMgr : public Singleton<ServerTimeMgr> {
public:
    // The heartbeat refreshes the server time this often; callers use it as a grace margin.
    static constexpr float SyncInterval = 6.0f;

    // The local rendering of the Unix epoch.
    static DateTime StartTime();

    void SetServerTime(std::int64_t serverSeconds);
    std::int64_t GetServerTime() const;
    DateTime GetServerDateTime() const;
    std::int64_t GetLastServerTime() const { return lastServerTime_; }
    DateTime GetLastServerDateTime() const;
    std::int32_t TimeOffset() const { return timeOffset_; }
    // Seconds from the server's now to t (negative once t has passed).
    std::int64_t GetLeftSeconds(std::int64_t t) const;
    // Whole days, rounded up, from the server's now to t; 0 once t has passed.
    std::int32_t GetLeftDays(std::uint64_t t) const;

    static std::int64_t GetLocalTimestamp();
    static std::string GetLocalTimestampString();
    static float GetSyncInterval() { return SyncInterval; }
    static DateTime TimestampToDateTime(std::int64_t unixSeconds);
    static double DateTimeToTimestamp(const DateTime& dateTime);
    static double DateTimeToMilliseconds(const DateTime& dateTime);
    static float MillisecondsToSeconds(std::uint32_t milliseconds);
    static DateTime GetNow();
    static std::int32_t GetTimeZoneHours();

    static void SplitHMS(std::int32_t seconds, std::int32_t& hours, std::int32_t& minutes, std::int32_t& secs);
    static void SplitMS(std::int32_t seconds, std::int32_t& minutes, std::int32_t& secs);
    static std::string FormatHMS(std::int32_t seconds);
    static std::string FormatDate(std::int64_t unixSeconds);
    static std::string FormatDate(const DateTime& dateTime);
    static std::string FormatDay(const DateTime& dateTime);
    static std::string FormatDateTime(std::int64_t unixSeconds);
    static std::string FormatDateTime(const DateTime& dateTime);

    // Day texts are "yyyyMMdd"; a malformed one is logged and reads as 0 (ParseDay: the epoch's date).
    static DateTime ParseDay(std::string_view day);
    static std::int32_t GetYear(std::string_view day);
    static std::int32_t GetMonth(std::string_view day);
    static std::int32_t GetDay(std::string_view day);
    static std::int32_t GetMonthSpan(std::string_view a, std::string_view b);
    static std::int32_t GetMonthSpan(const DateTime& a, const DateTime& b);
    static DateTime GetFirstDayOfMonth(const DateTime& dateTime);

private:
    std::int32_t timeOffset_ = 0;
    std::int64_t lastServerTime_ = 0;
};

}  // namespace tovrane
