/*
 * Checks server time kept as an offset from the local clock, together with the date, countdown and
 * id helpers built around it. The fixture swaps in a fresh ServerTimeMgr for each test, and the
 * tests set the wall clock and zone by hand, so each expected date or count is exact.
 * SetServerTime stores the offset, and later readings subtract it from the moving local clock. The
 * later tests feed extreme or malformed input and look for clamped results and log lines.
 */
#include "framework/time/ServerTimeMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "framework/time/TimeUtil.h"
#include "framework/time/UniqueIdUtil.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

class ServerTimeMgrTest : public ::testing::Test {
protected:
    static ServerTimeMgr& Fresh() {
        // The manager is a singleton that outlives a test, so an offset left by an earlier one is
        // dropped before the new instance is taken.
        ServerTimeMgr::Instance()->Dispose();
        return *ServerTimeMgr::Instance();
    }
    // A destructor body runs before the members are destroyed, so the manager is disposed while
    // the engine in clocks still exists.
    ~ServerTimeMgrTest() override { ServerTimeMgr::Instance()->Dispose(); }
    test::ClockDriver clocks;
    ServerTimeMgr& mgr = Fresh();
};

TEST_F(ServerTimeMgrTest, BeforeAnyServerTimeTheLocalClockStandsIn) {
    clocks.SetUtcSeconds(1'600'000'000);
    clocks.SetZoneOffset(8 * 3600);
    EXPECT_EQ(mgr.GetServerTime(), ServerTimeMgr::GetLocalTimestamp());
    EXPECT_EQ(mgr.GetServerTime(), 1'600'000'000);
    EXPECT_EQ(mgr.GetLastServerTime(), 0);
    EXPECT_EQ(mgr.TimeOffset(), 0);
}

TEST_F(ServerTimeMgrTest, KeepsTheOffsetAndAdvancesWithTheLocalClock) {
    clocks.SetUtcSeconds(1'000'000'100);
    mgr.SetServerTime(1'000'000'000);
    // The offset is local minus server, so it is positive when the local clock runs ahead.
    EXPECT_EQ(mgr.TimeOffset(), 100);
    EXPECT_EQ(mgr.GetLastServerTime(), 1'000'000'000);
    clocks.AddUtcSeconds(10);
    // The local clock now reads 1,000,000,110; less the offset of 100 that gives 1,000,000,010,
    // which leaves 60 s to the target on the next line.
    EXPECT_EQ(mgr.GetServerTime(), 1'000'000'010);
    EXPECT_EQ(mgr.GetLeftSeconds(1'000'000'070), 60);
    // This is the value as it was last set, so it doesn't move with the clock.
    EXPECT_EQ(mgr.GetLastServerTime(), 1'000'000'000);
    EXPECT_EQ(ServerTimeMgr::GetLocalTimestampString(), "1000000110");
}

TEST_F(ServerTimeMgrTest, ADisposedManagerStartsAgainFromZero) {
    clocks.SetUtcSeconds(5000);
    mgr.SetServerTime(4000);
    mgr.Dispose();
    EXPECT_EQ(ServerTimeMgr::Instance()->TimeOffset(), 0);
    // Had the offset of 1000 survived, this would read 4000.
    EXPECT_EQ(ServerTimeMgr::Instance()->GetServerTime(), 5000);
}

TEST_F(ServerTimeMgrTest, LeftDaysRoundUpAndStopAtZeroOncePassed) {
    clocks.SetUtcSeconds(1'000'000);
    mgr.SetServerTime(1'000'000);
    struct Case {
        std::uint64_t target;
        std::int32_t days;
    };
    // A started day counts as a whole one: 86,400 s left is 1 day, 86,401 s is 2. The largest
    // unsigned target gives more days than the result can hold, so it stops at the int32 maximum.
    for (Case c : {Case{1'000'000, 0}, Case{1'000'001, 1}, Case{1'000'000 + 86'400, 1},
                   Case{1'000'000 + 86'401, 2}, Case{999'999, 0}, Case{0, 0},
                   Case{~std::uint64_t{0}, std::numeric_limits<std::int32_t>::max()}}) {
        EXPECT_EQ(mgr.GetLeftDays(c.target), c.days) << c.target;
    }
}

TEST_F(ServerTimeMgrTest, ConvertsBetweenUnixSecondsAndLocalDates) {
    clocks.SetZoneOffset(8 * 3600);
    // The Unix epoch is expressed in local time, hence 08:00 in a zone of +8 hours.
    EXPECT_EQ(ServerTimeMgr::StartTime(), DateTime(1970, 1, 1, 8, 0, 0));
    // 2021-06-21 01:05:09 UTC.
    const std::int64_t t = 1'624'237'509;
    EXPECT_EQ(ServerTimeMgr::TimestampToDateTime(t), DateTime(2021, 6, 21, 9, 5, 9));
    EXPECT_EQ(ServerTimeMgr::FormatDate(t), "2021/06/21");
    EXPECT_EQ(ServerTimeMgr::FormatDateTime(t), "2021/06/21 09:05:09");
    EXPECT_EQ(ServerTimeMgr::FormatDay(DateTime(2021, 6, 21, 9, 5, 9)), "20210621");
    // The local date is turned back to UTC seconds, and the fraction of a second is kept.
    EXPECT_DOUBLE_EQ(ServerTimeMgr::DateTimeToTimestamp(DateTime(2021, 6, 21, 9, 5, 9).AddSeconds(0.25)), t + 0.25);
    EXPECT_DOUBLE_EQ(ServerTimeMgr::DateTimeToMilliseconds(DateTime(2021, 6, 21, 9, 5, 9)), t * 1000.0);
    EXPECT_EQ(ServerTimeMgr::FormatDateTime(DateTime(2021, 12, 3, 23, 0, 0)), "2021/12/03 23:00:00");
}

TEST_F(ServerTimeMgrTest, LocalNowFollowsTheZone) {
    clocks.SetUtcSeconds(1'624'237'509);
    clocks.SetZoneOffset(-5 * 3600);
    // 01:05:09 UTC less five hours falls on the evening before.
    EXPECT_EQ(ServerTimeMgr::GetNow(), DateTime(2021, 6, 20, 20, 5, 9));
    EXPECT_EQ(ServerTimeMgr::GetTimeZoneHours(), -5);
    // The zone cancels out of the Unix reading.
    EXPECT_EQ(ServerTimeMgr::GetLocalTimestamp(), 1'624'237'509);
    clocks.SetZoneOffset(5 * 3600 + 1800);
    EXPECT_EQ(ServerTimeMgr::GetTimeZoneHours(), 5);
    clocks.SetZoneOffset(-(9 * 3600 + 1800));
    // Part hours are cut toward zero: -9:30 gives -9, where rounding down would give -10.
    EXPECT_EQ(ServerTimeMgr::GetTimeZoneHours(), -9);
}

TEST_F(ServerTimeMgrTest, SplitsAndFormatsCountdowns) {
    // Starting at -1, which no split here produces, shows up an out parameter that was never
    // written.
    std::int32_t h = -1, m = -1, s = -1;
    ServerTimeMgr::SplitHMS(3725, h, m, s);
    EXPECT_EQ((std::array{h, m, s}), (std::array{1, 2, 5}));
    ServerTimeMgr::SplitMS(3725, m, s);
    // Without an hours part the minutes run past 59: 3725 = 62 * 60 + 5.
    EXPECT_EQ((std::array{m, s}), (std::array{62, 5}));
    EXPECT_EQ(ServerTimeMgr::FormatHMS(3725), "01:02:05");
    // Hours don't wrap at a day, and two digits is only a minimum width, as the 100 hours below
    // show.
    EXPECT_EQ(ServerTimeMgr::FormatHMS(90000), "25:00:00");
    EXPECT_EQ(ServerTimeMgr::FormatHMS(0), "00:00:00");
    EXPECT_EQ(ServerTimeMgr::FormatHMS(360000), "100:00:00");
    EXPECT_FLOAT_EQ(ServerTimeMgr::MillisecondsToSeconds(1500), 1.5f);
    EXPECT_EQ(ServerTimeMgr::MillisecondsToSeconds(0), 0.0f);
    EXPECT_EQ(ServerTimeMgr::GetSyncInterval(), 6.0f);
}

TEST_F(ServerTimeMgrTest, ReadsDayTextsAndCountsMonths) {
    EXPECT_EQ(ServerTimeMgr::ParseDay("20211215"), DateTime(2021, 12, 15));
    EXPECT_EQ(ServerTimeMgr::GetYear("20211215"), 2021);
    EXPECT_EQ(ServerTimeMgr::GetMonth("20211215"), 12);
    EXPECT_EQ(ServerTimeMgr::GetDay("20211215"), 15);
    // Only year and month count, the day doesn't: December to January is 1 although the dates are
    // 19 days apart, and January 31 to March 1 is 2.
    EXPECT_EQ(ServerTimeMgr::GetMonthSpan("20211215", "20220103"), 1);
    EXPECT_EQ(ServerTimeMgr::GetMonthSpan("20220103", "20211215"), -1);
    EXPECT_EQ(ServerTimeMgr::GetMonthSpan(DateTime(2021, 1, 31), DateTime(2021, 3, 1)), 2);
    // Only the day changes; the time of day stays at 09:05.
    EXPECT_EQ(ServerTimeMgr::GetFirstDayOfMonth(DateTime(2021, 6, 21, 9, 5, 0)), DateTime(2021, 6, 1, 9, 5, 0));
    EXPECT_EQ(ServerTimeMgr::GetFirstDayOfMonth(DateTime(2024, 3, 1, 0, 0, 0)), DateTime(2024, 3, 1));
}

TEST_F(ServerTimeMgrTest, AMalformedDayTextIsLoggedAndReadsAsZero) {
    EXPECT_EQ(ServerTimeMgr::GetYear("20x1"), 0);
    // A text that is too short is refused as a whole.
    EXPECT_EQ(ServerTimeMgr::GetDay("202112"), 0);
    EXPECT_EQ(ServerTimeMgr::ParseDay("2021-1-1"), DateTime());
    // Month 13 is refused here, while the DateTime constructor rolls such a month over into the
    // next year.
    EXPECT_EQ(ServerTimeMgr::ParseDay("20211301"), DateTime());
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[ServerTimeMgr]Bad Day Text: 2021-1-1"));
}

TEST_F(ServerTimeMgrTest, TimeUtilFormatsMinutesAndSeconds) {
    struct Case {
        std::int32_t n;
        const char* text;
    };
    // Whole hours are dropped: 3725 s is 1:02:05 and prints as 02:05, and a day plus 61 s prints
    // as 01:01. A negative count gives a bare 0, unlike zero itself.
    for (Case c : {Case{3725, "02:05"}, Case{59, "00:59"}, Case{3600, "00:00"}, Case{-1, "0"},
                   Case{0, "00:00"}, Case{86400 + 61, "01:01"}}) {
        EXPECT_EQ(TimeUtil::FormatMinuteSecond(c.n), c.text) << c.n;
    }
    EXPECT_EQ(TimeUtil::PadTwo(7), "07");
    EXPECT_EQ(TimeUtil::PadTwo(10), "10");
    EXPECT_EQ(TimeUtil::PadTwo(9), "09");
}

TEST_F(ServerTimeMgrTest, TimeUtilReadsTheLocalClock) {
    clocks.SetZoneOffset(3600);
    clocks.SetUtcSeconds(1'624'237'509);  // 02:05:09 local.
    // The hour part alone, in seconds; with the minute part and the second below it adds up to the
    // 7509 s since local midnight.
    EXPECT_EQ(TimeUtil::GetHourSeconds(), 2 * 3600);
    EXPECT_EQ(TimeUtil::GetMinuteSeconds(), 5 * 60);
    EXPECT_EQ(TimeUtil::GetSecond(), 9);
    EXPECT_EQ(TimeUtil::TimestampToLocalTime(1'624'237'509), DateTime(2021, 6, 21, 2, 5, 9));
    // The fraction is cut off, not rounded: 0.9 s more still gives the same second.
    EXPECT_EQ(TimeUtil::LocalTimeToTimestamp(DateTime(2021, 6, 21, 2, 5, 9).AddSeconds(0.9)), 1'624'237'509);
}

// Server replies and table dates are outside input: each of these once overflowed a signed integer
// or cast a double out of range (the sanitizer build stops on either).
TEST_F(ServerTimeMgrTest, AServerTimeTooFarOffIsRefusedAndTheLastOneKept) {
    clocks.SetUtcSeconds(1'000'000'100);
    mgr.SetServerTime(1'000'000'000);
    // The third value would need an offset of -(2^31) - 1, one below the range of a signed 32-bit
    // integer.
    for (std::int64_t wild : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                              std::int64_t{1'000'000'100} + (std::int64_t{1} << 31) + 1}) {
        // Cleared on each pass, so the line found below must come from this value.
        engine::LogSink::Instance().Clear();
        mgr.SetServerTime(wild);
        EXPECT_EQ(mgr.TimeOffset(), 100) << wild;
        EXPECT_EQ(mgr.GetLastServerTime(), 1'000'000'000) << wild;
        EXPECT_TRUE(engine::LogSink::Instance().Contains("[ServerTimeMgr]Server time")) << wild;
    }
    // Server time still reads 1,000,000,000, so this difference fits in 64 bits. For the minimum
    // below it wouldn't, and the result stops at the lowest value.
    EXPECT_EQ(mgr.GetLeftSeconds(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max() - 1'000'000'000);
    EXPECT_EQ(mgr.GetLeftSeconds(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
}

TEST_F(ServerTimeMgrTest, LeftDaysWithAClockBefore1970) {
    clocks.SetUtcSeconds(-1'000'000);
    // Here server time is -1,000,000, so subtracting it makes the distance larger than the target
    // itself; for the int64 maximum the sum no longer fits in 64 signed bits.
    EXPECT_EQ(mgr.GetLeftDays(~std::uint64_t{0}), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(mgr.GetLeftDays(static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())),
              std::numeric_limits<std::int32_t>::max());
    // 1,000,000 / 86,400 is about 11.6, rounded up to 12.
    EXPECT_EQ(mgr.GetLeftDays(0), 12);
}

TEST_F(ServerTimeMgrTest, DatesPastTheRangeClampToItsEndsWithAnErrorLine) {
    auto& log = engine::LogSink::Instance();
    struct Case {
        DateTime got;
        DateTime want;
    };
    const DateTime now(2021, 6, 21);
    // The dates are built here, and those out of range write their log lines as they are.
    // 9,300,000,000,000 s is picked because it fits in 64 bits as seconds but not once multiplied
    // into microseconds. NaN has no end to clamp to, so it leaves the date as it was.
    const Case cases[] = {
        {ServerTimeMgr::TimestampToDateTime(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue()},
        {ServerTimeMgr::TimestampToDateTime(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue()},
        {ServerTimeMgr::TimestampToDateTime(9'300'000'000'000), DateTime::MaxValue()},
        {ServerTimeMgr::TimestampToDateTime(-9'300'000'000'000), DateTime::MinValue()},
        {DateTime(2147483647, 13, 1), DateTime::MaxValue()},
        {DateTime(-2147483647 - 1, -2147483647 - 1, 1), DateTime::MinValue()},
        {DateTime(10000, 1, 1), DateTime::MaxValue()},
        {DateTime(1, 1, 1, 0, 0, -1), DateTime::MinValue()},
        {DateTime(2021, 1, 2147483647, 2147483647, 2147483647, 2147483647), DateTime::MaxValue()},
        {now.AddSeconds(std::numeric_limits<double>::infinity()), DateTime::MaxValue()},
        {now.AddSeconds(-std::numeric_limits<double>::infinity()), DateTime::MinValue()},
        {now.AddSeconds(1e300), DateTime::MaxValue()},
        {now.AddSeconds(std::numeric_limits<double>::quiet_NaN()), now},
        {now.AddMicros(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue()},
        {DateTime::FromMicros(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue()},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    EXPECT_TRUE(log.Contains("[DateTime]"));
    EXPECT_TRUE(log.Contains("[DateTime]AddSeconds: not a number"));

    EXPECT_EQ(DateTime(2147483647, 13, 1).Year(), 9999);
    EXPECT_EQ(ServerTimeMgr::FormatDateTime(DateTime::MaxValue()), "9999/12/31 23:59:59");
    EXPECT_EQ(ServerTimeMgr::FormatDateTime(DateTime::MinValue()), "0001/01/01 00:00:00");
    // The ends themselves and rollovers back into the range are plain dates, with no line.
    log.Clear();
    // The range is judged after the fields roll over, not field by field: day 0 of January 10000
    // is the last day of 9999, and month 13 of year 0 is January of year 1.
    EXPECT_EQ(DateTime(10000, 1, 0), DateTime(9999, 12, 31));
    EXPECT_EQ(DateTime(0, 13, 1), DateTime(1, 1, 1));
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Year(), 9999);
    EXPECT_FALSE(log.Contains("[DateTime]"));
}

TEST_F(ServerTimeMgrTest, NewIdCountsToAThousandThenWraps) {
    clocks.SetUtcSeconds(1'624'237'509);  // 2021-06-21 01:05:09 UTC.
    auto counterOf = [](const std::string& id) { return std::stoi(id.substr(0, id.find('_'))); };
    std::string id = UniqueIdUtil::NewId();
    // The counter may have been advanced by earlier ids in the same process, so the test reads
    // where it stands instead of expecting 1.
    int counter = counterOf(id);
    EXPECT_EQ(id, std::to_string(counter) + "_20210621010509");
    while (counter != 1000) {
        int next = counterOf(UniqueIdUtil::NewId());
        EXPECT_EQ(next, counter + 1);
        counter = next;
    }
    // After 1000 comes 0, so the cycle has 1001 values. Ids with and without a prefix draw from
    // the same counter, which is why the next plain id is 1.
    EXPECT_EQ(UniqueIdUtil::NewId("ord"), "ord0_20210621010509");
    EXPECT_EQ(UniqueIdUtil::NewId(), "1_20210621010509");
}

}  // namespace
}  // namespace tovrane
