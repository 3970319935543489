/*
 * Checks the string helpers, the formatters with a length limit and the test for non-alphanumeric
 * text. FixedStringFormatter writes into one string of fixed size, so its callers must read only
 * the first Length() characters. GenericFormatter answers a string of the exact length but has a
 * smaller limit. Both answer an empty string and log when the result is too long.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "framework/text/StringUtil.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {
namespace {

using test::CaptureLog;

TEST(StringUtilTest, SharedBuilders) {
    EXPECT_EQ(StringUtil::Format("{0} of {1}", 3, "five"), "3 of five");
    EXPECT_EQ(StringUtil::Concat("a", "b"), "ab");
    EXPECT_EQ(StringUtil::Concat("a", "b", "c"), "abc");
    std::string& spare = StringUtil::GetSpareBuilder();
    spare = "left over";
    // Text left in the builder is gone at the next request, so a caller starts from empty and has
    // to copy its result out before then.
    EXPECT_TRUE(StringUtil::GetSpareBuilder().empty());
    EXPECT_TRUE(StringUtil::StartsWithOrdinal("Preferences_coin", "Preferences_"));
    // The prefix differs only in the case of its first letter, which is enough to fail an ordinal
    // comparison.
    EXPECT_FALSE(StringUtil::StartsWithOrdinal("preferences_coin", "Preferences_"));
}

TEST(StringUtilTest, TrimDropsWhiteSpaceAtBothEndsOnly) {
    // Text made only of white space becomes empty, while the space inside "a b" is kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {" \t\r\n\f\v", ""}, {"a", "a"}, {"  a b \r\n", "a b"}, {"\ta=b\t", "a=b"}};
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(StringUtil::Trim(text), trimmed) << text;
}

TEST(FixedStringFormatterTest, WritesFromTheStartAndKeepsItsStorage) {
    const std::string& first = FixedStringFormatter::Format("{0}/{1}", 12, 30);
    // The string has its full capacity whatever the text. "12/30" takes five characters and the
    // rest must be spaces.
    EXPECT_EQ(first.size(), FixedStringFormatter::kCapacity);
    EXPECT_EQ(first.substr(0, FixedStringFormatter::Length()), "12/30");
    EXPECT_EQ(first.find_first_not_of(' ', FixedStringFormatter::Length()), std::string::npos);
    const char* storage = first.data();

    // As a float, 1.005 is stored slightly below that value, so two decimals give "1.00". The
    // width 5 puts three spaces before "ab". The storage is the same as before, so first now shows
    // this text too.
    const std::string& second = FixedStringFormatter::Format("{0:F2} {1:D4} {2} {3,5}|{4:X} {5}", 1.005f, 42,
                                                             true, "ab", 255, std::string("x"));
    EXPECT_EQ(second.data(), storage);
    EXPECT_EQ(second.substr(0, FixedStringFormatter::Length()), "1.00 0042 True    ab|FF x");
    EXPECT_EQ(second[FixedStringFormatter::Length()], ' ');
    // The general forms still read as the composite formatter writes them.
    FixedStringFormatter::Format("{0:N0} {{}} {7}", 1234567);
    EXPECT_EQ(FixedStringFormatter::Text().substr(0, FixedStringFormatter::Length()), "1,234,567 {} {7}");

    // A null format answers an empty string, not one filled with spaces.
    EXPECT_TRUE(FixedStringFormatter::Format(nullptr, 1).empty());
}

TEST(FixedStringFormatterTest, OverLongResultsAnswerEmpty) {
    CaptureLog log;
    const std::string longText(2000, 'x');
    // Twice 2000 characters is 4000, over the limit of 2048. The failure also sets the length to
    // 0. One copy fits, and its result has size 2048 because of the padding.
    EXPECT_TRUE(FixedStringFormatter::Format("{0}{0}", longText).empty());
    EXPECT_TRUE(log.Contains("[FixedStringFormatter]Format: the text is longer than 2048"));
    EXPECT_EQ(FixedStringFormatter::Length(), 0u);
    EXPECT_EQ(FixedStringFormatter::Format("{0}", longText).size(), 2048u);

    EXPECT_EQ(GenericFormatter::Format("{0}+{1}={2}", 1, 2.5, 3.5f), "1+2.5=3.5");
    // One character over the limit of 50 is already refused.
    EXPECT_TRUE(GenericFormatter::Format("{0}", std::string(51, 'y')).empty());
    EXPECT_TRUE(log.Contains("[GenericFormatter]Format: the text is longer than 50"));
}

TEST(TextCheckTest, NonAlphanumeric) {
    // An underscore, a space and the accented letter all count as non-alphanumeric. Empty text has
    // no such character and answers false.
    const std::pair<const char*, bool> cases[] = {{"AbC9", false}, {"a b", true}, {"x{", true},
                                                  {"", false},     {"é", true},   {"Z_1", true}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextCheck::HasNonAlphanumeric(text), expected) << text;
}

}  // namespace
}  // namespace tovrane
