#include "app/Display.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/ui/GRoot.h"
#include "tests/support/EngineFixture.h"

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

class HeadlessDisplayTest : public test::EngineFixture {};

// Without a window the screen and the UI root are the size the window would have had, so the UI
// is laid out, and a screenshot drawn, as it would show.
TEST_F(HeadlessDisplayTest, TheScreenIsTheWindowsSize) {
    DisplayOptions options;
    options.headless = true;
    options.width = 1080;
    options.height = 2340;
    Display display(options);
    EXPECT_FALSE(display.windowed());
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 2340);
    auto root = ui::GRoot::Instance();
    EXPECT_EQ(root->screenSize(), (ui::Vector2{1080, 2340}));
    root->SetContentScaleFactor(720, 1280);
    EXPECT_EQ(root->size(), (ui::Vector2{720, 1560}));
}

}  // namespace
}  // namespace tovrane::app
