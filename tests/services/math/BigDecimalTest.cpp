/*
 * Pins the text results of BigDecimal, which calculates on decimal strings, and the parsing of
 * BigInteger. Most tests run tables of operands through the static functions and compare the exact
 * output, including signs, trailing zeros and the number of places. Empty and unreadable operands
 * are in the same tables because their results differ from one operation to the next. Division by
 * zero and failed conversions are checked as exceptions instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "services/math/BigDecimal.h"
#include "services/math/BigInteger.h"

namespace tovrane {
namespace {

// Builds the zero with n decimal places that some operations return for an unreadable operand. The
// tests use 100 places, which is the count when no scale is passed.
std::string Zeros(int n) { return "0." + std::string(static_cast<std::size_t>(n), '0'); }

// The field expected is a std::string because some cases build it with Zeros at run time.
struct BinaryCase {
    const char* a;
    const char* b;
    std::string expected;
};

TEST(BigDecimalTest, AddAndSubtractAreExactAndCanonical) {
    // Results lose trailing zeros, so 1.50 + 1.50 gives "3". An empty operand counts as zero, but
    // an exponent, a comma or a lone sign makes the operand unreadable, and the result is then a
    // zero padded to the scale.
    const BinaryCase adds[] = {
        {"0.1", "0.2", "0.3"},   {"1.50", "1.50", "3"},  {"-0", "0", "0"},       {"+5", "1", "6"},
        {"99.99", "0.01", "100"}, {"-1.5", "1.5", "0"},   {"-2.25", "1", "-1.25"}, {"007", ".5", "7.5"},
        {"", "3", "3"},           {"1e5", "1", Zeros(100)}, {"1,5", "1", Zeros(100)}, {"+", "1", Zeros(100)},
    };
    for (const auto& c : adds) EXPECT_EQ(BigDecimal::Add(c.a, c.b), c.expected) << c.a << " + " << c.b;
    EXPECT_EQ(BigDecimal::Add("x", "1", 2), "0.00");

    const BinaryCase subtracts[] = {
        {"1", "3", "-2"}, {"3", "1", "2"}, {"0.3", "0.1", "0.2"}, {"-1", "-1", "0"}, {"1000", "0.001", "999.999"},
    };
    for (const auto& c : subtracts) EXPECT_EQ(BigDecimal::Subtract(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

TEST(BigDecimalTest, MultiplyPlacesThePointBySumOfScales) {
    // The digits are multiplied as whole numbers and the scales are added. For 1.25 * 0.8 that is
    // 125 * 8 = 1000 with 2 + 1 = 3 places, so 1.000, which is shortened to "1".
    const BinaryCase cases[] = {
        {"0.1", "0.2", "0.02"}, {"-3", "4", "-12"}, {"-3", "-4", "12"}, {"-3", "0", "0"},
        {"1.25", "0.8", "1"},   {"123456789123456789", "1000000000", "123456789123456789000000000"},
        {"", "5", "0"},         {"a", "5", Zeros(100)},
    };
    for (const auto& c : cases) EXPECT_EQ(BigDecimal::Multiply(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

TEST(BigDecimalTest, DivideTruncatesAtTheScale) {
    const std::string third = "0." + std::string(100, '3');
    EXPECT_EQ(BigDecimal::Divide("1", "3"), third);
    EXPECT_EQ(BigDecimal::Divide("-1", "3"), "-" + third);
    EXPECT_EQ(BigDecimal::Divide("2", "4"), "0.5");
    // Digits past the scale are cut and not rounded, so this gives 0.66 and not 0.67. In the next
    // line nothing but zero is left, and the minus sign goes too.
    EXPECT_EQ(BigDecimal::Divide("2", "3", 2), "0.66");
    EXPECT_EQ(BigDecimal::Divide("-1", "3", 0), "0");
    EXPECT_EQ(BigDecimal::Divide("7.5", "0.25"), "30");
    EXPECT_EQ(BigDecimal::Divide("", "3"), "0");
    // An unreadable dividend gives a plain "0" here, without the 100 places that Add and Multiply
    // return.
    EXPECT_EQ(BigDecimal::Divide("1e5", "3"), "0");
    EXPECT_EQ((BigDecimal("10") / BigDecimal("4")).ToString(), "2.5");
}

TEST(BigDecimalTest, DivisionByZeroFailsWithItsText) {
    for (const char* zero : {"0", "0.00", "-0", "000.0"}) {
        try {
            BigDecimal::Divide("1", zero);
            // Reached when no exception was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << zero;
        } catch (const BigDecimalDivideByZero& e) {
            EXPECT_STREQ(e.what(), "Division By ZERO") << zero;
        }
    }
    try {
        BigDecimal::Divide("1", "");
        ADD_FAILURE();
    } catch (const BigDecimalDivideByZero& e) {
        // An empty divisor has its own message, different from the one for a written zero.
        EXPECT_STREQ(e.what(), "Divide By ZERO");
    }
    // An empty divisor throws here too, while the written divisor "0" gives "0" in the cases of
    // the next test.
    EXPECT_THROW(BigDecimal::Modulus("1", ""), BigDecimalDivideByZero);
}

TEST(BigDecimalTest, ModulusUsesIntegerPartsOnly) {
    // Fractions are dropped first, so 7.9 % 2.9 becomes 7 % 2 = 1, and 0.5 becomes a divisor of 0
    // with the result "0". The sign follows the dividend and is kept even on zero, as in "-0".
    const BinaryCase cases[] = {
        {"7.9", "2.9", "1"},  {"-4", "2", "-0"},  {"5", "0.5", "0"},      {"-7", "-3", "-1"},
        {"10", "3", "1"},     {"", "3", "0"},     {"x", "3", "0"},        {"5", "0", "0"},
        {"123456789012345678901234567890", "999999999999999999", "345679024691356902"},
        {"5", "1000000000000000000", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigDecimal::Modulus(c.a, c.b), c.expected) << c.a << " % " << c.b;
}

TEST(BigDecimalTest, PowerTakesTheExponentsIntegerPart) {
    // The exponent 3.9 counts as 3, a negative one gives "0", and an empty one counts as zero and
    // gives "1".
    const BinaryCase cases[] = {
        {"2", "3", "8"},   {"2", "-1", "0"}, {"2", "0", "1"},    {"1.5", "2", "2.25"}, {"-2", "3", "-8"},
        {"2", "3.9", "8"}, {"", "2", "0"},   {"2", "", "1"},     {"2", "-0", "1"},     {"x", "2", "0"},
        {"2", "1000000000000000000", "0"},   {"10", "20", "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigDecimal::Pow(c.a, c.b), c.expected) << c.a << " ^ " << c.b;
}

TEST(BigDecimalTest, ComparisonIsNumericAndEqualsIsTextual) {
    EXPECT_TRUE(BigDecimal("1.0") == BigDecimal("1"));
    EXPECT_FALSE(BigDecimal("1.0").Equals(BigDecimal("1")));
    EXPECT_TRUE(BigDecimal("-2") < BigDecimal("1"));
    EXPECT_TRUE(BigDecimal("-2") < BigDecimal("-1.5"));
    EXPECT_TRUE(BigDecimal("10") > BigDecimal("9.99"));
    EXPECT_TRUE(BigDecimal("0.12") >= BigDecimal("0.12000"));
    EXPECT_TRUE(BigDecimal("1e5") == BigDecimal("7")) << "an invalid operand compares equal";
    // The scale limits how many places are compared: at 3 places 1.0001 equals 1, at 4 it is
    // greater.
    EXPECT_EQ(BigDecimal::CompareTo("1.0001", "1", 3), 0);
    EXPECT_EQ(BigDecimal::CompareTo("1.0001", "1", 4), 1);
    EXPECT_EQ(BigDecimal::CompareTo("", "0"), 0);
    // The static form takes pointers: two nulls are equal, and a null never equals a value.
    EXPECT_TRUE(BigDecimal::Equals(nullptr, nullptr));
    BigDecimal one("1");
    EXPECT_FALSE(BigDecimal::Equals(&one, nullptr));
    EXPECT_EQ(one.GetHashCode(), 0);
}

TEST(BigDecimalTest, RoundingFollowsTheCarry) {
    struct Case {
        const char* text;
        int scale;
        const char* expected;
    };
    // The first digit past the scale decides, and 5 rounds away from zero, so -1.2355 becomes
    // -1.24. Rounding up drops trailing zeros: 1.2955 goes to 1.30 and prints "1.3", while 1.2045
    // is merely cut and keeps "1.20". A scale of 0 or below leaves the number unchanged.
    const Case cases[] = {
        {"1.005", 2, "1.01"},   {"0.95", 1, "1"},        {"9.96", 1, "10"},      {"1.2955", 2, "1.3"},
        {"1.9955", 2, "2"},     {"1.2", 3, "1.200"},     {"1.2045", 2, "1.20"},  {"-1.2355", 2, "-1.24"},
        {"-0.004", 2, "-0.00"}, {"-0.000", 2, "0.00"},   {"1.5", 0, "1.5"},      {"1.5", -1, "1.5"},
        {"abc", 2, "0.00"},     {"+2.5", 1, "2.5"},      {"99.995", 2, "100"},   {".5", 2, "0.50"},
    };
    for (const auto& c : cases) {
        BigDecimal n(c.text);
        n.round(c.scale);
        EXPECT_EQ(n.ToString(), c.expected) << c.text << " to " << c.scale;
    }
}

TEST(BigDecimalTest, ConversionsKeepTheirText) {
    EXPECT_EQ(BigDecimal(std::int64_t{-42}).ToString(), "-42");
    EXPECT_EQ(BigDecimal(std::uint64_t{18446744073709551615u}).ToString(), "18446744073709551615");
    EXPECT_EQ(BigDecimal('7').ToString(), "7");
    EXPECT_EQ(BigDecimal(0.1).ToString(), "0.1");
    // The text must come without an exponent, because this class treats a form like "1e20" as
    // unreadable.
    EXPECT_EQ(BigDecimal(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigDecimal(BigInteger(-12)).ToString(), "-12");
    EXPECT_EQ(BigDecimal().ToString(), "");
    std::string text = BigDecimal("12.50");
    EXPECT_EQ(text, "12.50");

    EXPECT_EQ(BigDecimal("-12").toInt(), -12);
    EXPECT_EQ(BigDecimal("4000000000").toUInt(), 4000000000u);
    EXPECT_DOUBLE_EQ(BigDecimal("2.5").toDouble(), 2.5);
    EXPECT_FLOAT_EQ(BigDecimal("0.25").toFloat(), 0.25f);
    // A fraction is refused and not cut off. The value in the next line exceeds the int limit of
    // 2147483647, although toUInt accepts it above.
    EXPECT_THROW(BigDecimal("1.5").toInt(), std::invalid_argument);
    EXPECT_THROW(BigDecimal("4000000000").toInt(), std::out_of_range);
    EXPECT_THROW(BigDecimal("x").toDouble(), std::invalid_argument);
}

TEST(BigIntegerTest, TextRoundTripAndEquality) {
    EXPECT_EQ(BigInteger(" 00012 ").ToString(), "12");
    EXPECT_EQ(BigInteger("-0").ToString(), "0");
    EXPECT_EQ(BigInteger("-1234567890123456789012345").ToString(), "-1234567890123456789012345");
    EXPECT_EQ(BigInteger("1000000000").ToString(), "1000000000");
    // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal.
    // This smallest value has no positive counterpart in that type.
    EXPECT_EQ(BigInteger(std::int64_t{-9223372036854775807 - 1}).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger("0"), BigInteger(0));
    EXPECT_EQ(BigInteger("500"), BigInteger(500));
    EXPECT_FALSE(BigInteger("-5") == BigInteger(5));
    // Spaces around a number are accepted, but not inside it, and a leading "+" is refused
    // although BigDecimal takes one. The constructor throws for these texts, while Parse returns
    // an empty optional.
    for (const char* bad : {"+12", "", "  ", "-", "1 2", "12a", "1.0"}) {
        EXPECT_THROW(BigInteger{std::string_view(bad)}, std::out_of_range) << '"' << bad << '"';
        EXPECT_FALSE(BigInteger::Parse(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace tovrane
