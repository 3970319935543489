#include "framework/time/ServerTimeMgr.h"

#include <cmath>
#include <limits>
#include <optional>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

// Characters [from, from + count) of a day text as a decimal number; none when they are not all digits.
std::optional<std::int32_t> DayField(std::string_view day, std::size_t from, std::size_t count) {
    if (day.size() < from + count) return std::nullopt;
    std::int32_t value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (day[i] < '0' || day[i] > '9') return std::nullopt;
        value = value * 10 + (day[i] - '0');
    }
    return value;
}

std::int32_t DayFieldOrZero(std::string_view day, std::size_t from, std::size_t count) {
    auto value = DayField(day, from, count);
    if (!value) {
        LogUtil::LogErrorFormat("[ServerTimeMgr]Bad Day Text: {0}", std::string(day));
        return 0;
    }
    return *value;
}

DateTime LocalNow() {
    std::int64_t utcMicros = TimeSource::UtcNowMicros();
    std::int64_t offset = TimeSource::UtcOffsetSeconds(utcMicros / DateTime::kMicrosPerSecond);
    return DateTime::FromMicros(utcMicros + offset * DateTime::kMicrosPerSecond);
}

}  // namespace

DateTime ServerTimeMgr::StartTime() {
    // Read at each use rather than cached: the zone's offset at the epoch never changes on a device,
    // and an injected zone (tests, a zone setting) then takes effect at once.
    return DateTime::FromMicros(static_cast<std::int64_t>(TimeSource::UtcOffsetSeconds(0)) *
                                DateTime::kMicrosPerSecond);
}

void ServerTimeMgr::SetServerTime(std::int64_t serverSeconds) {
    // The offset is kept in 32 bits (68 years either way); a server time further off than that is a
    // broken reply, and taking it would throw every countdown off, so the last good one stays.
    std::int64_t offset = 0;
    if (__builtin_sub_overflow(GetLocalTimestamp(), serverSeconds, &offset) ||
        offset < std::numeric_limits<std::int32_t>::min() || offset > std::numeric_limits<std::int32_t>::max()) {
        LogUtil::LogErrorFormat("[ServerTimeMgr]Server time {0} is too far from the local clock; kept the last one",
                                serverSeconds);
        return;
    }
    lastServerTime_ = serverSeconds;
    timeOffset_ = static_cast<std::int32_t>(offset);
}

std::int64_t ServerTimeMgr::GetServerTime() const { return GetLocalTimestamp() - timeOffset_; }

DateTime ServerTimeMgr::GetServerDateTime() const { return TimestampToDateTime(GetServerTime()); }

DateTime ServerTimeMgr::GetLastServerDateTime() const { return TimestampToDateTime(lastServerTime_); }

std::int64_t ServerTimeMgr::GetLeftSeconds(std::int64_t t) const {
    // Saturating: t comes from server records, and a far-off one reads as "a very long time".
    std::int64_t left = 0;
    if (__builtin_sub_overflow(t, GetServerTime(), &left)) {
        return t > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return left;
}

std::int32_t ServerTimeMgr::GetLeftDays(std::uint64_t t) const {
    // Signed on purpose: an unsigned difference turns a passed deadline into billions of days.
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::int64_t target = static_cast<std::int64_t>(t > kMax ? kMax : t);
    std::int64_t now = GetServerTime();
    if (target <= now) return 0;
    // A clock before 1970 makes now negative, and the difference may not fit: it is then beyond
    // every count of days anyway.
    std::int64_t left = 0;
    if (__builtin_sub_overflow(target, now, &left)) return std::numeric_limits<std::int32_t>::max();
    float days = std::ceil(static_cast<float>(left) / 86400.0f);
    if (days >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(days);
}

std::int64_t ServerTimeMgr::GetLocalTimestamp() {
    std::int64_t micros = LocalNow().Micros() - StartTime().Micros();
    return micros / DateTime::kMicrosPerSecond;
}

std::string ServerTimeMgr::GetLocalTimestampString() { return std::to_string(GetLocalTimestamp()); }

DateTime ServerTimeMgr::TimestampToDateTime(std::int64_t unixSeconds) {
    // Past the dates' range either way the answer is that end (DateTime clamps and logs); the
    // product must not overflow first.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / DateTime::kMicrosPerSecond;
    if (unixSeconds > kLimit || unixSeconds < -kLimit) {
        return DateTime::FromMicros(unixSeconds > 0 ? std::numeric_limits<std::int64_t>::max()
                                                    : std::numeric_limits<std::int64_t>::min());
    }
    return StartTime().AddMicros(unixSeconds * DateTime::kMicrosPerSecond);
}

double ServerTimeMgr::DateTimeToTimestamp(const DateTime& dateTime) { return dateTime.SecondsSince(StartTime()); }

double ServerTimeMgr::DateTimeToMilliseconds(const DateTime& dateTime) {
    return DateTimeToTimestamp(dateTime) * 1000.0;
}

float ServerTimeMgr::MillisecondsToSeconds(std::uint32_t milliseconds) {
    if (milliseconds == 0) return 0.0f;
    return static_cast<float>(milliseconds) / 1000.0f;
}

DateTime ServerTimeMgr::GetNow() { return LocalNow(); }

std::int32_t ServerTimeMgr::GetTimeZoneHours() {
    std::int64_t utcSeconds = TimeSource::UtcNowMicros() / DateTime::kMicrosPerSecond;
    return TimeSource::UtcOffsetSeconds(utcSeconds) / 3600;
}

void ServerTimeMgr::SplitHMS(std::int32_t seconds, std::int32_t& hours, std::int32_t& minutes, std::int32_t& secs) {
    secs = seconds % 60;
    minutes = seconds / 60 % 60;
    hours = seconds / 60 / 60;
}

void ServerTimeMgr::SplitMS(std::int32_t seconds, std::int32_t& minutes, std::int32_t& secs) {
    secs = seconds % 60;
    minutes = seconds / 60;
}

std::string ServerTimeMgr::FormatHMS(std::int32_t seconds) {
    std::int32_t h = 0, m = 0, s = 0;
    SplitHMS(seconds, h, m, s);
    return Format("{0:00}:{1:00}:{2:00}", h, m, s);
}

std::string ServerTimeMgr::FormatDate(std::int64_t unixSeconds) { return FormatDate(TimestampToDateTime(unixSeconds)); }
std::string ServerTimeMgr::FormatDate(const DateTime& dateTime) { return dateTime.ToString("yyyy/MM/dd"); }
std::string ServerTimeMgr::FormatDay(const DateTime& dateTime) { return dateTime.ToString("yyyyMMdd"); }
std::string ServerTimeMgr::FormatDateTime(std::int64_t unixSeconds) {
    return FormatDateTime(TimestampToDateTime(unixSeconds));
}
std::string ServerTimeMgr::FormatDateTime(const DateTime& dateTime) {
    return dateTime.ToString("yyyy/MM/dd HH:mm:ss");
}

DateTime ServerTimeMgr::ParseDay(std::string_view day) {
    auto year = DayField(day, 0, 4), month = DayField(day, 4, 2), dayOfMonth = DayField(day, 6, 2);
    if (!year || !month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 || *dayOfMonth > 31) {
        LogUtil::LogErrorFormat("[ServerTimeMgr]Bad Day Text: {0}", std::string(day));
        return DateTime();
    }
    return DateTime(*year, *month, *dayOfMonth);
}

std::int32_t ServerTimeMgr::GetYear(std::string_view day) { return DayFieldOrZero(day, 0, 4); }
std::int32_t ServerTimeMgr::GetMonth(std::string_view day) { return DayFieldOrZero(day, 4, 2); }
std::int32_t ServerTimeMgr::GetDay(std::string_view day) { return DayFieldOrZero(day, 6, 2); }

std::int32_t ServerTimeMgr::GetMonthSpan(std::string_view a, std::string_view b) {
    return (GetYear(b) - GetYear(a)) * 12 + GetMonth(b) - GetMonth(a);
}

std::int32_t ServerTimeMgr::GetMonthSpan(const DateTime& a, const DateTime& b) {
    return (b.Year() - a.Year()) * 12 + b.Month() - a.Month();
}

DateTime ServerTimeMgr::GetFirstDayOfMonth(const DateTime& dateTime) {
    return dateTime.AddMicros(-static_cast<std::int64_t>(dateTime.Day() - 1) * 86'400 * DateTime::kMicrosPerSecond);
}

}  // namespace tovrane
