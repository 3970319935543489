#include "framework/time/DateTime.h"

#include <chrono>

#include "framework/text/Format.h"

namespace tovrane {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kMicrosPerDay = 86'400 * DateTime::kMicrosPerSecond;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Normalise the month first so the calendar type sees a valid one; day overflow is plain arithmetic.
    int monthIndex = month - 1;
    int yearCarry = static_cast<int>(FloorDiv(monthIndex, 12));
    monthIndex -= yearCarry * 12;
    std::chrono::year_month_day first{std::chrono::year(year + yearCarry),
                                      std::chrono::month(static_cast<unsigned>(monthIndex + 1)),
                                      std::chrono::day(1)};
    std::int64_t dayCount = sys_days(first).time_since_epoch().count() + (day - 1);
    micros_ = dayCount * kMicrosPerDay +
              (static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second) *
                  kMicrosPerSecond;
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
    return FromMicros(micros_ + static_cast<std::int64_t>(seconds * kMicrosPerSecond));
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
