/*
 * Feeds marked-up strings to ParseRichText and compares the text of the runs it returns, and for
 * chosen cases the style of one run, with a table of expectations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

namespace tovrane::render {
namespace {

// One input with its expected runs. When styledRun is -1 the colour, size and weight below it are
// not looked at.
struct RichCase {
    const char* text;
    std::vector<std::string> runs;  // each run's text
    int styledRun;                  // the run whose style is checked, -1 for none
    ui::Color color;
    float size;
    bool bold;
};

TEST(RichTextTest, TagsBecomeRunsAndUnknownTagsStayText) {
    // Black at size 12 is what a run keeps wherever no tag overrides it.
    const TextStyle base{"", 12, {0, 0, 0, 1}};
    // Colours are hex bytes scaled to 0..1: in #00ff0080 the last byte, 0x80 = 128, becomes an
    // alpha of 128 / 255. Line breaks and entities do not split a run.
    const std::vector<RichCase> cases = {
        {"plain text", {"plain text"}, 0, {0, 0, 0, 1}, 12, false},
        {"a[color=#ff0000]b[/color]c", {"a", "b", "c"}, 1, {1, 0, 0, 1}, 12, false},
        {"<color=#00ff0080>g</color>", {"g"}, 0, {0, 1, 0, 128 / 255.0f}, 12, false},
        {"[b]bold[/b] not", {"bold", " not"}, 0, {0, 0, 0, 1}, 12, true},
        {"<font color=#0000ff size=30>f</font>", {"f"}, 0, {0, 0, 1, 1}, 30, false},
        {"[size=20][color=#ffffff]n[/color][/size]", {"n"}, 0, {1, 1, 1, 1}, 20, false},
        {"a[br]b<br/>c", {"a\nb\nc"}, -1, {}, 0, false},
        {"1 < 2 and [unknown] tag", {"1 < 2 and [unknown] tag"}, -1, {}, 0, false},
        {"[color=red-ish]x", {"[color=red-ish]x"}, -1, {}, 0, false},
        {"&lt;b&gt; &amp; &bogus;", {"<b> & &bogus;"}, -1, {}, 0, false},
        {"[/b]closing first", {"closing first"}, -1, {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = ParseRichText(c.text, base);
        // This has to stop the test on a mismatch, because the loop below indexes both lists by
        // the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].text, c.runs[i]);
        if (c.styledRun < 0) continue;
        const TextStyle& s = runs[c.styledRun].style;
        EXPECT_NEAR(s.color.r, c.color.r, 0.01f);
        EXPECT_NEAR(s.color.g, c.color.g, 0.01f);
        EXPECT_NEAR(s.color.b, c.color.b, 0.01f);
        EXPECT_NEAR(s.color.a, c.color.a, 0.01f);
        EXPECT_EQ(s.size, c.size);
        EXPECT_EQ(s.bold, c.bold);
    }
}

}  // namespace
}  // namespace tovrane::render
