#include "framework/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"

namespace tovrane {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kMicrosPerDay = 86'400 * DateTime::kMicrosPerSecond;
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 to the first of a month, for any year an int and a month carry can give
// (the calendar type itself holds only 16-bit years).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kInt64Max : kInt64Min;
    return sum;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? kInt64Min : kInt64Max;
    return product;
}

DateTime Clamped(std::int64_t micros, std::string_view what) {
    const bool low = micros < DateTime::kMinMicros;
    LogUtil::LogErrorFormat("[DateTime]{0} lies past {1}; clamped to it", what,
                            low ? "0001-01-01" : "9999-12-31 23:59:59");
    return low ? DateTime::MinValue() : DateTime::MaxValue();
}

bool InRange(std::int64_t micros) { return micros >= DateTime::kMinMicros && micros <= DateTime::kMaxMicros; }

}  // namespace

DateTime DateTime::FromMicros(std::int64_t micros) {
    if (!InRange(micros)) return Clamped(micros, Format("The date of {0} microseconds", micros));
    return DateTime(micros, 0);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Every step in 64 bits, saturating: a year near the int limit plus a month carry, or a day
    // count of billions, must come out as a clamped date rather than wrap into a plausible one.
    std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    const std::int64_t yearCarry = FloorDiv(monthIndex, 12);
    monthIndex -= yearCarry * 12;
    const std::int64_t dayCount = DaysFromCivil(static_cast<std::int64_t>(year) + yearCarry, monthIndex + 1) +
                                  (static_cast<std::int64_t>(day) - 1);
    const std::int64_t secondOfDay =
        static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
    const std::int64_t micros = SaturatingAdd(SaturatingMul(dayCount, kMicrosPerDay),
                                              SaturatingMul(secondOfDay, kMicrosPerSecond));
    if (!InRange(micros)) {
        micros_ = Clamped(micros, Format("The date {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second))
                      .Micros();
        return;
    }
    micros_ = micros;
}

DateTime::Fields DateTime::Split() const {
    std::int64_t dayCount = FloorDiv(micros_, kMicrosPerDay);
    std::int64_t secondOfDay = (micros_ - dayCount * kMicrosPerDay) / kMicrosPerSecond;
    std::chrono::year_month_day ymd{sys_days(days(dayCount))};
    return Fields{static_cast<int>(ymd.year()),         static_cast<int>(static_cast<unsigned>(ymd.month())),
                  static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60),           static_cast<int>(secondOfDay % 60)};
}

int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
int DateTime::Hour() const { return Split().hour; }
int DateTime::Minute() const { return Split().minute; }
int DateTime::Second() const { return Split().second; }

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) {
        LogUtil::LogError("[DateTime]AddSeconds: not a number; the date is kept");
        return *this;
    }
    // Decided in doubles first: the product of a wild count would not fit the integer cast.
    const double target = static_cast<double>(micros_) + seconds * static_cast<double>(kMicrosPerSecond);
    if (target < static_cast<double>(kMinMicros)) return Clamped(kInt64Min, Format("Adding {0} seconds", seconds));
    if (target > static_cast<double>(kMaxMicros)) return Clamped(kInt64Max, Format("Adding {0} seconds", seconds));
    return FromMicros(micros_ + static_cast<std::int64_t>(seconds * kMicrosPerSecond));
}

DateTime DateTime::AddMicros(std::int64_t micros) const {
    const std::int64_t target = SaturatingAdd(micros_, micros);
    if (!InRange(target)) return Clamped(target, Format("Adding {0} microseconds", micros));
    return DateTime(target, 0);
}

std::string DateTime::ToString(const std::string& pattern) const {
    Fields f = Split();
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        auto starts = [&](const char* token, std::size_t n) { return pattern.compare(i, n, token) == 0; };
        if (starts("yyyy", 4)) {
            out += Format("{0:0000}", f.year);
            i += 4;
        } else if (starts("MM", 2)) {
            out += Format("{0:00}", f.month);
            i += 2;
        } else if (starts("dd", 2)) {
            out += Format("{0:00}", f.day);
            i += 2;
        } else if (starts("HH", 2)) {
            out += Format("{0:00}", f.hour);
            i += 2;
        } else if (starts("mm", 2)) {
            out += Format("{0:00}", f.minute);
            i += 2;
        } else if (starts("ss", 2)) {
            out += Format("{0:00}", f.second);
            i += 2;
        } else {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

}  // namespace tovrane
