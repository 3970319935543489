#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/Utf16.h"
#include "framework/text/WordFilter.h"

namespace tovrane {
namespace {

struct FilterCase {
    std::vector<std::string> words;
    std::string text;
    bool contains;
    std::string replaced;
};

TEST(WordFilterTest, ContainsAndReplaceTable) {
    const std::vector<FilterCase> cases = {
        {{"ab", "abc"}, "xabcx", true, "x**cx"},       // the shortest word at a start wins
        {{"aa"}, "aaa", true, "**a"},                  // a mask is not part of a later word
        {{"abc", "b"}, "abx", true, "a*x"},            // a mismatch restarts at the next position
        {{"abc", "b"}, "ab", true, "a*"},              // so does the end of the text inside an attempt
        {{"abcd", "bc"}, "xabc", true, "xa**"},
        {{"bad"}, "BAD", false, "BAD"},                // case-sensitive
        {{"bad", "bad", ""}, "a bad day", true, "a *** day"},
        {{"坏蛋"}, "你是坏蛋吗", true, "你是**吗"},   // one mask per 16-bit unit
        {{"x"}, "", false, ""},
        {{}, "anything", false, "anything"},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.text);
        WordFilter filter(c.words);
        EXPECT_EQ(filter.Contains(c.text), c.contains);
        EXPECT_EQ(filter.Replace(c.text), c.replaced);
    }
}

TEST(WordFilterTest, WordListFilterTable) {
    const std::vector<FilterCase> cases = {
        {{" bad "}, "bad", true, "***"},
        {{"bad"}, "abadb", true, "a***b"},
        {{"bad"}, "bxbad", true, "bx***"},
        {{"bad"}, "", false, ""},
        {{"", "   ", "bad"}, "good", false, "good"},
        {{"ab", "abc"}, "abcd", true, "**cd"},  // the first word in list order that fits
        {{"abc", "ab"}, "abcd", true, "***d"},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.text);
        WordListFilter filter(c.words);
        EXPECT_EQ(filter.IsClean(c.text), !c.contains);
        EXPECT_EQ(filter.Replace(c.text), c.replaced);
    }
}

TEST(WordFilterTest, Utf16RoundTripsAndReplacesInvalidInput) {
    const std::string text = "a é 坏 😀";
    EXPECT_EQ(Utf16::FromUtf8(text).size(), 8u);
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
    EXPECT_EQ(Utf16::FromUtf8("\xFF" "a"), u"\uFFFDa");
    EXPECT_EQ(Utf16::FromUtf8("\xE4\xBD"), u"\uFFFD");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tovrane
