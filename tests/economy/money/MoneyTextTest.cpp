/*
 * Checks how dollar amounts become whole cents and how amounts become text, with tables of
 * independent cases that share no state. Money rounds to the nearest cent or upwards, and
 * MoneyText groups, shortens and marks the number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/money/Money.h"
#include "economy/money/MoneyText.h"

namespace tovrane {
namespace {

using Marks = MoneyText::Marks;

TEST(MoneyTest, DollarsBecomeWholeCentsToTheNearestOrUpForCosts) {
    struct Case {
        double dollars;
        std::int64_t nearest;
        std::int64_t up;
    };
    // 12.9032258 is 1290.32 cents: 1290 to the nearest, 1291 up. The float sum 0.1f + 0.2f lies a
    // hair above 0.3, and rounding up must still give 30, not 31.
    for (const Case& c : {Case{9.996, 1000, 1000}, Case{12.9032258, 1290, 1291}, Case{10.0, 1000, 1000},
                          Case{0.1f + 0.2f, 30, 30}, Case{-1.005, -100, -100}, Case{0.0, 0, 0}}) {
        EXPECT_EQ(Money::FromDollars(c.dollars).cents(), c.nearest) << c.dollars;
        EXPECT_EQ(Money::FromDollarsUp(c.dollars).cents(), c.up) << c.dollars;
    }
    EXPECT_EQ(Money::FromDollars(std::nan("")).cents(), 0);
    // A value far beyond the range of cents must not wrap round to a negative amount.
    EXPECT_GT(Money::FromDollars(1e300).cents(), 0);
    // 200 at a rate of 15.5 is 12.903 dollars, so a balance of 1290 cents falls short and 1291
    // covers it.
    EXPECT_LT(Money::FromCents(1290), Money::FromDollarsUp(200 / 15.5));
    EXPECT_GE(Money::FromCents(1291), Money::FromDollarsUp(200 / 15.5));
}

TEST(MoneyTextTest, DigitsAreCountedWhileTheAmountStaysAboveOne) {
    struct Case {
        double amount;
        int digits;
    };
    // 1000 is divided by ten three times before it reaches 1, so it counts 3, while 1000.5 ends at
    // 1.0005 and counts 4.
    for (const Case& c : {Case{999.5, 3}, Case{1000, 3}, Case{1000.5, 4}, Case{1, 0}, Case{0.5, 0}, Case{2.5e9, 10},
                          Case{-5, 0}}) {
        EXPECT_EQ(MoneyText::CountDigits(c.amount), c.digits) << c.amount;
    }
}

TEST(MoneyTextTest, NumbersAreGroupedShortenedAndWrittenInTheCountrysMarks) {
    struct Case {
        double amount;
        int decimals;
        int maxDigits;
        Marks marks;
        std::string text;
    };
    // 2.5e9 counts 10 digits, over the limit of 9, so it is divided by 1000 and gets a K; 2.5e12
    // needs that twice and gets an M. Rounding comes before grouping, so 999999.995 gains a digit
    // and a comma.
    for (const Case& c : {
             Case{1234.5, 2, 9, Marks::Invariant, "1,234.50"},
             Case{1234.5, 2, 9, Marks::Indonesian, "1.234,50"},
             Case{12345.6, 2, 9, Marks::Indonesian, "12.345,60"},
             Case{2.5e9, 2, 9, Marks::Invariant, "2,500,000.00K"},
             Case{2.5e12, 2, 9, Marks::Invariant, "2,500,000.00M"},
             Case{200, 2, 9, Marks::Invariant, "200.00"},
             Case{0, 2, 9, Marks::Invariant, "0.00"},
             Case{999999.995, 2, 9, Marks::Invariant, "1,000,000.00"},
             Case{-1234.5, 2, 9, Marks::Invariant, "-1,234.50"},
             Case{1234.5, 0, 9, Marks::Indonesian, "1.235"},
             Case{1e30, 2, 40, Marks::Invariant, "1,000,000,000,000,000,019,884,624,838,656.00"},
         }) {
        EXPECT_EQ(MoneyText::FormatNumber(c.amount, c.decimals, c.maxDigits, c.marks), c.text) << c.amount;
    }
}

TEST(MoneyTextTest, CentsAreWrittenWithTwoDecimals) {
    EXPECT_EQ(MoneyText::FormatCents(Money::FromCents(123450)), "1,234.50");
    EXPECT_EQ(MoneyText::FormatCents(Money::FromCents(123450), Marks::Indonesian), "1.234,50");
    EXPECT_EQ(MoneyText::FormatCents(Money::FromCents(5)), "0.05");
    EXPECT_EQ(MoneyText::FormatCents(Money::FromCents(-100000)), "-1,000.00");
}

}  // namespace
}  // namespace tovrane
