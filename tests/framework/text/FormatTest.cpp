#include <gtest/gtest.h>

#include "framework/text/Format.h"

namespace tovrane {
namespace {

struct FormatCase {
    std::string expected;
    std::string actual;
};

TEST(FormatTest, CompositeFormatsReadAsTheGameExpects) {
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
    EXPECT_EQ(Format("open {0", 1), "open {0");
    EXPECT_EQ(Format("bad {x}", 1), "bad {x}");
}

}  // namespace
}  // namespace tovrane
