// Day texts and date texts from the server and from stored records, and the dates made from the
// numbers they carry: the first byte picks the reader, the rest is its input.
#include <cstring>
#include <string>

#include "framework/time/DateTime.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonScalar.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

namespace {

// Takes the next T off the front of rest by copying raw bytes, which needs no alignment. Short
// input is legal: with 3 bytes left, an int gets those 3 and its other bytes stay zero, and rest
// ends up empty, so a later call returns 0.
template <typename T>
T Take(std::string_view& rest) {
    T value{};
    const std::size_t n = rest.size() < sizeof(T) ? rest.size() : sizeof(T);
    std::memcpy(&value, rest.data(), n);
    rest.remove_prefix(n);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TheEngine();
    // The selector needs one byte; without this return data[0] would be out of bounds and size - 1
    // would wrap to the largest size_t.
    if (size == 0) return 0;
    std::string_view rest = fuzz::AsText(data + 1, size - 1);
    // Remainder 5 lands in default: byte 11 goes there, byte 12 to case 0.
    switch (data[0] % 6) {
        case 0: {
            (void)ServerTimeMgr::FormatDateTime(ServerTimeMgr::ParseDay(rest));
            (void)ServerTimeMgr::GetMonthSpan(rest, rest.substr(rest.size() / 2));
            break;
        }
        case 1: {
            if (auto seconds = json_detail::ParseDateTime(rest)) (void)json_detail::FormatDateTime(*seconds);
            break;
        }
        case 2: {
            // Declarators of one statement are evaluated in order, so the bytes map to year,
            // month, day and so on predictably; as arguments of a single call their order would be
            // unspecified.
            const auto year = Take<int>(rest), month = Take<int>(rest), day = Take<int>(rest);
            const auto hour = Take<int>(rest), minute = Take<int>(rest), second = Take<int>(rest);
            const DateTime date(year, month, day, hour, minute, second);
            (void)date.ToString(std::string(rest));
            (void)ServerTimeMgr::GetMonthSpan(date, ServerTimeMgr::GetFirstDayOfMonth(date));
            break;
        }
        case 3: {
            const auto seconds = Take<std::int64_t>(rest);
            (void)ServerTimeMgr::FormatDateTime(seconds);
            (void)ServerTimeMgr::DateTimeToMilliseconds(ServerTimeMgr::TimestampToDateTime(seconds));
            break;
        }
        case 4: {
            const auto micros = Take<std::int64_t>(rest);
            // Arbitrary bits, so this may be NaN, infinite or far beyond the range of a date.
            const auto seconds = Take<double>(rest);
            const DateTime date = DateTime::FromMicros(micros).AddSeconds(seconds);
            (void)date.SecondsSince(DateTime::MinValue());
            (void)ServerTimeMgr::FormatDate(date.AddMicros(Take<std::int64_t>(rest)));
            break;
        }
        default: {
            auto& mgr = *ServerTimeMgr::Instance();
            mgr.SetServerTime(Take<std::int64_t>(rest));
            (void)mgr.GetLeftSeconds(Take<std::int64_t>(rest));
            (void)mgr.GetLeftDays(Take<std::uint64_t>(rest));
            (void)mgr.GetServerDateTime();
            (void)ServerTimeMgr::FormatHMS(Take<std::int32_t>(rest));
            // Back to no offset; a disposed manager is parked for good, so it is reused instead.
            mgr.SetServerTime(ServerTimeMgr::GetLocalTimestamp());
            break;
        }
    }
    return 0;
}
