/*
 * Parses short rich-text strings and compares the resulting spans by text, colour, size and bold
 * flag. A tag that parses leaves the text and styles what it encloses, while markup of an unknown
 * or malformed kind survives verbatim in the plain text.
 */
#include <gtest/gtest.h>

#include "debug/console/RichText.h"

namespace tovrane::debug {
namespace {

TEST(RichText, TagsBecomeStylesOfTheirSpansAndNestAsWritten) {
    const auto spans = ParseRichText("<color=#ff0000ff>[12:00][1] <b>boom</b></color> <size=50>big</size>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0], (RichSpan{"[12:00][1] ", Color32{255, 0, 0, 255}, 0, false}));
    EXPECT_EQ(spans[1], (RichSpan{"boom", Color32{255, 0, 0, 255}, 0, true}));
    EXPECT_EQ(spans[2], (RichSpan{" ", std::nullopt, 0, false}));
    EXPECT_EQ(spans[3], (RichSpan{"big", std::nullopt, 50, false}));
    // Six hex digits leave the alpha at full: b2 is 178 and 33 is 51, giving {178, 51, 51, 255}.
    EXPECT_EQ(ParseRichText("<color=#b23333>x</color>")[0].color, (Color32{178, 51, 51, 255}));
    EXPECT_EQ(ParseRichText("<color=blue>x</color>")[0].color, (Color32{0, 0, 255, 255}));
}

TEST(RichText, WhatIsNoTagOfOursStaysText) {
    for (const char* text : {"a < b > c", "<i>x</i>", "<color=#zz0000>x", "<size=-2>x", "<b", "1 <2"})
        EXPECT_EQ(PlainText(text), text) << text;
    EXPECT_EQ(PlainText("<b>Console</b>"), "Console");
    EXPECT_EQ(PlainText("</b>stray"), "stray");
}

}  // namespace
}  // namespace tovrane::debug
