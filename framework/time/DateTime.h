#pragma once
// A calendar date-time with no zone attached, to the microsecond: what the device shows on its
// clock face. Converting to and from Unix seconds is the job of the time managers, which know the zone.
#include <cstdint>
#include <string>

namespace tovrane {

// Dates run from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.999999, the range the game's dates have
// always had. Whatever would land outside (a server's wild timestamp, a table's year, an endless
// number of seconds) is clamped to the nearest end with an error line, so every date reads back as
// a real calendar date and no arithmetic on one can overflow.
class DateTime {
public:
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    static constexpr int kMinYear = 1;
    static constexpr int kMaxYear = 9999;
    // 0001-01-01 00:00:00 and the last microsecond of 9999, as micros since 1970.
    static constexpr std::int64_t kMinMicros = -719'162LL * 86'400 * kMicrosPerSecond;
    static constexpr std::int64_t kMaxMicros = 2'932'897LL * 86'400 * kMicrosPerSecond - 1;

    // 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    // Fields out of range roll over as calendar arithmetic does (month 13 is January next year).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromMicros(std::int64_t micros);
    static DateTime MinValue() { return DateTime(kMinMicros, 0); }
    static DateTime MaxValue() { return DateTime(kMaxMicros, 0); }
    constexpr std::int64_t Micros() const { return micros_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // NaN is refused (the date stays as it is); infinities clamp to the range's ends.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMicros(std::int64_t micros) const;
    // Seconds from other to this, with fraction.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(micros_ - other.micros_) / kMicrosPerSecond;
    }

    // "yyyy", "MM", "dd", "HH", "mm", "ss"; every other character stands for itself.
    std::string ToString(const std::string& pattern) const;

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    constexpr DateTime(std::int64_t micros, int) : micros_(micros) {}
    struct Fields {
        int year, month, day, hour, minute, second;
    };
    Fields Split() const;

    std::int64_t micros_ = 0;
};

}  // namespace tovrane
