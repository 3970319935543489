/*
 * Checks how amounts are turned into short or grouped texts, from the digit count and the suffix
 * table up to the finished strings. Numeric amounts and amounts given as text go through separate
 * formatters, whose results differ in rounding and in when they shorten.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/util/NumberFormat.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {
namespace {

using test::CaptureLog;

TEST(NumberFormatTest, DigitCountCountsDivisionsWhileAboveOne) {
    // Counts divisions by ten while the value is above 1. 1000 goes 100, 10, 1 and gives 3; 1001
    // ends at 1.001, needs one more and gives 4. Values of 1 or less, negatives included, give 0.
    const std::pair<double, int> cases[] = {{10, 1},   {11, 2},   {1, 0},   {0.5, 0},   {1000, 3},
                                            {1001, 4}, {-50, 0},  {999, 3}, {1e6, 6},   {0, 0}};
    for (const auto& [amount, digits] : cases) EXPECT_EQ(NumberFormat::GetDigitCount(amount), digits) << amount;
    // Would divide for ever.
    EXPECT_EQ(NumberFormat::GetDigitCount(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(NumberFormat::GetDigitCount(std::nan("")), 0);
}

TEST(NumberFormatTest, SuffixTableRunsFromKToDy) {
    // From index 5 on the suffixes are letter pairs, 26 to a first letter at the start: aa is 5,
    // az is 5 + 25 = 30, ba is 31 and bz is 56.
    const std::pair<int, std::string> cases[] = {{0, ""},   {1, "K"},   {4, "T"},   {5, "aa"},  {13, "ai"},
                                                 {14, "aj "}, {15, "ak"}, {30, "az"}, {31, "ba"}, {56, "bz"},
                                                 {57, "ca"}, {81, "cy"}, {82, "da"}, {106, "dy"}};
    for (const auto& [index, suffix] : cases) EXPECT_EQ(NumberFormat::Suffix(index), suffix) << index;
    // Created before the calls with an index outside the table, so that it can catch the line they
    // log.
    CaptureLog log;
    EXPECT_EQ(NumberFormat::Suffix(107), "");
    EXPECT_EQ(NumberFormat::Suffix(-1), "");
    EXPECT_TRUE(log.Contains("[NumberFormat]Suffix index 107"));
}

TEST(NumberFormatTest, AmountTexts) {
    // ToShortString shortens above 1000, not at it, and cuts decimals: 123456 gives 123K. The last
    // argument of FormatWithSuffix decides when to step: 1234567 becomes 1.23M with 3 but stops at
    // 1234.57K with 4. A shortened numeric amount is rounded up, so 1234.567 thousand gives
    // 1,235K, whereas the text formatter cuts it to 1,234K.
    const std::pair<std::string, std::string> cases[] = {
        {"999", NumberFormat::ToShortString(999)},
        {"1000", NumberFormat::ToShortString(1000)},
        {"1K", NumberFormat::ToShortString(1001)},
        {"123K", NumberFormat::ToShortString(123456)},
        {"1M", NumberFormat::ToShortString(1234567)},
        {"-5", NumberFormat::ToShortString(-5.7)},
        {"1.23M", NumberFormat::FormatWithSuffix(1234567, 2, 3)},
        {"1234.57K", NumberFormat::FormatWithSuffix(1234567, 2, 4)},
        {"999", NumberFormat::FormatWithSuffix(999, 1, 3)},
        {"0.005K", NumberFormat::FormatWithSuffix(5, 3, 0)},
        {"999,999", NumberFormat::FormatGrouped(std::int64_t{999999})},
        {"1,000,000", NumberFormat::FormatGrouped(std::int64_t{1000000})},
        {"1,235K", NumberFormat::FormatGrouped(std::int32_t{1234567})},
        {"123,457K", NumberFormat::FormatGrouped(std::int64_t{123456789})},
        {"0", NumberFormat::FormatGrouped(std::int64_t{0})},
        {"-1,234,567", NumberFormat::FormatGrouped(std::int64_t{-1234567})},
        {"1,234,567", NumberFormat::FormatGroupedWithSeparator(1234567, ",")},
        {"12,346K", NumberFormat::FormatGroupedWithSeparator(12345678, ",")},
        {"123,457K", NumberFormat::FormatGroupedWithSeparator(123456789, ",")},
        {"1.234.567", NumberFormat::FormatGroupedWithSeparator(1234567, ".")},
        {"1,234K", NumberTextFormat::FormatGrouped("1234567")},
        {"123,456", NumberTextFormat::FormatGrouped("123456.78")},
        {"", NumberTextFormat::FormatGrouped("")},
        {"-1,234K", NumberTextFormat::FormatGrouped("-1234567")},
    };
    for (const auto& [expected, actual] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberFormatTest, HugeAmountsStayInsideTheTable) {
    // The maximum is about 9223.37 times 10^15. That is five steps of a thousand, suffix index 5,
    // and rounding up gives 9,224aa.
    EXPECT_EQ(NumberFormat::FormatGrouped(std::numeric_limits<std::int64_t>::max()), "9,224aa");
    // 1e300 is 1000 to the power of 100, and index 100 is ds, 18 places after da at 82.
    EXPECT_TRUE(NumberFormat::ToShortString(1e300).ends_with("ds"));
    EXPECT_EQ(NumberFormat::ToShortString(std::numeric_limits<double>::infinity()), "inf");
    // 400 nines exceed the largest double, about 1.8e308; the check covers just the first four
    // characters.
    const std::string digits(400, '9');
    EXPECT_EQ(NumberTextFormat::FormatGrouped(digits).substr(0, 4), "9,99");
}

TEST(NumberFormatTest, ANumberTextThatIsNotOneIsKeptWithAnErrorLine) {
    CaptureLog log;
    // A letter, a second point, a second sign and a space each make the text invalid, and it is
    // returned unchanged.
    for (const char* text : {"12a4", "1.2.3", "--5", "1 000"}) {
        EXPECT_EQ(NumberTextFormat::FormatGrouped(text), text);
    }
    EXPECT_TRUE(log.Contains("[NumberTextFormat]FormatGrouped: not a number text"));
}

}  // namespace
}  // namespace tovrane
