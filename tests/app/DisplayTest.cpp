#include "app/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace tovrane::app {
namespace {

TEST(DisplayTest, WindowSizesAreWidthByHeightInPixels) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"540x1170", true, 540, 1170}, {"1x1", true, 1, 1},    {"8192x8192", true, 8192, 8192},
        {"0x100", false, 0, 0},        {"100x", false, 0, 0},  {"x100", false, 0, 0},
        {"-5x100", false, 0, 0},       {"100X200", false, 0, 0}, {"8193x10", false, 0, 0},
        {"10x20x30", false, 0, 0},     {"", false, 0, 0},      {"99999999999x1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int w = -1, h = -1;
        EXPECT_EQ(ParseWindowSize(c.text, w, h), c.ok);
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        } else {
            EXPECT_EQ(w, -1);  // left as it was
        }
    }
}

}  // namespace
}  // namespace tovrane::app
