#pragma once
// A calendar date-time with no zone attached, to the microsecond: what the device shows on its
// clock face. Converting to and from Unix seconds is the job of the time managers, which know the zone.
#include <cstdint>
#include <string>

namespace tovrane {

class DateTime {
public:
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;

    // 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    // Fields out of range roll over as calendar arithmetic does (month 13 is January next year).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromMicros(std::int64_t micros) { return DateTime(micros, 0); }
    constexpr std::int64_t Micros() const { return micros_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMicros(std::int64_t micros) const { return FromMicros(micros_ + micros); }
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
