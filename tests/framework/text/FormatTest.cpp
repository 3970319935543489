#include <gtest/gtest.h>

#include <algorithm>

#include "framework/text/Format.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

struct FormatCase {
    std::string expected;
    std::string actual;
};

TEST(FormatTest, CompositeFormatsReadAsTheGameExpects) {
    // Digit counts are minimums: "00" leaves 123 whole, and D4 pads -42 to "-0042" without
    // counting the sign. F0 rounds 2.5001 to 3. A positive width aligns right and a negative one
    // left. An index without an argument, such as {3} here, stays as written.
    const FormatCase cases[] = {
        {"[SceneMgr]Switch Scene To 2 Idx", Format("[SceneMgr]Switch Scene To {0} Idx", 2)},
        {"True False", Format("{0} {1}", true, false)},
        {"0.1", Format("{0}", 0.1f)},
        {"1", Format("{0}", 1.0f)},
        {"1.5", Format("{0}", 1.5)},
        {"3.14", Format("{0:F2}", 3.14159)},
        {"3", Format("{0:F0}", 2.5001)},
        {"07", Format("{0:00}", 7)},
        {"123", Format("{0:00}", 123)},
        {"1.50", Format("{0:0.00}", 1.5)},
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"1,234.50", Format("{0:N2}", 1234.5)},
        {"0042", Format("{0:D4}", 42)},
        {"-0042", Format("{0:D4}", -42)},
        {"FF", Format("{0:X}", 255)},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
        {"{0} literal", Format("{{0}} literal")},
        {"missing {3}", Format("missing {3}", 1)},
        {"  x|x  ", Format("{0,3}|{0,-3}", "x")},
        {"18446744073709551615", Format("{0}", UINT64_MAX)},
        {"-9223372036854775808", Format("{0}", INT64_MIN)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, MalformedFormatDoesNotThrow) {
    // One item is never closed and the other has no number for an index. Both come back unchanged.
    EXPECT_EQ(Format("open {0", 1), "open {0");
    EXPECT_EQ(Format("bad {x}", 1), "bad {x}");
}

// Counts in an item come from table texts: past the bound the item is kept as written and warned
// about once; up to it the text is whole, never cut to a buffer.
TEST(FormatTest, CountsBeyondTheBoundKeepTheItemAndWarnOnce) {
    auto& sink = engine::LogSink::Instance();
    sink.SetCapture(true);
    sink.Clear();
    const std::string zeros1001(1001, '0');
    // Counts of 1001 are just past the bound, and the runs of zeros reach it by length instead of
    // by a number. 99999999999 does not fit 32 bits, and -2147483648 has no positive counterpart
    // in 32 bits.
    const std::string items[] = {"{0:D1111111111}", "{0:F999999999}", "{0:F100000}", "{0:F99999999999}",
                                 "{0,1001}",        "{0,-2147483648}", "{0:X1001}",  "{0:" + zeros1001 + "}",
                                 "{0:0." + zeros1001 + "}"};
    for (const auto& item : items) {
        // The item is used first inside other text and then alone. One warning for both means the
        // item is remembered, not the whole format string.
        EXPECT_EQ(Format("a" + item + "b", 7), "a" + item + "b");
        EXPECT_EQ(Format(item, 7), item) << "the second use warns no more";
    }
    const auto lines = sink.Lines();
    for (const auto& item : items) {
        // Searching for the first 40 characters keeps the long zero runs manageable. They still
        // differ there, since one starts "{0:00" and the other "{0:0.".
        const auto warned = std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Warning && l.text.find("[Format]") == 0 &&
                   l.text.find(item.substr(0, 40)) != std::string::npos;
        });
        EXPECT_EQ(warned, 1) << item;
    }
    sink.SetCapture(false);
    sink.Clear();
}

TEST(FormatTest, CountsUpToTheBoundAreWhole) {
    EXPECT_EQ(Format("{0:D1000}", 42).size(), 1000u);
    // Of the 1000 digits, the last four start at position 996 and read "0042", so the padding is
    // in front and the number is whole.
    EXPECT_EQ(Format("{0:D1000}", 42).substr(996), "0042");
    EXPECT_EQ(Format("{0:X1000}", 255).size(), 1000u);
    EXPECT_EQ(Format("{0,1000}", "x").size(), 1000u);
    // The width covers 1000 characters and the bar after the item adds one.
    EXPECT_EQ(Format("{0,-1000}|", "x").size(), 1001u);
    EXPECT_EQ(Format("{0:" + std::string(1000, '0') + "}", 5).size(), 1000u);
    // 309 integer digits, the point and 1000 decimals: longer than any fixed buffer.
    const std::string big = Format("{0:F1000}", 1e308);
    EXPECT_EQ(big.size(), 309u + 1u + 1000u);
    EXPECT_EQ(big.substr(0, 3), "100");
    // The first two characters are "1.", followed by 1000 decimals.
    EXPECT_EQ(Format("{0:N1000}", 1.5).size(), 2u + 1000u);
}

}  // namespace
}  // namespace tovrane
