/*
 * Pins down the calling-code table and the phone-number typing that builds on it. The table is
 * asked in three directions: by short name, by the prefix of a typed number, and by dial code for
 * a scroll position. Several countries share a code, so the prefix and scroll lookups depend on
 * the table's order to settle on one. PhoneInputState keeps the last length and the selected
 * country between calls, so the typing tests seed the length and pass each returned text back in
 * with the next digit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/verify/CountryPhoneInfo.h"

namespace tovrane::test {
namespace {

using Table = CountryPhoneTable;

TEST(CountryPhoneInfoTest, TheTableRunsFromAndorraToZimbabweWithTheirCallingCodes) {
    const auto list = Table::GetCountryList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().dialCode + ":" + list.front().shortName + ":" + list.front().countryName, "376:AD:Andorra");
    EXPECT_EQ(list.back().dialCode + ":" + list.back().shortName + ":" + list.back().countryName, "263:ZW:Zimbabwe");
    // Strictly ascending short names also rule out duplicates. This order decides which country
    // wins a shared code: KZ comes before RU, and GB before GG, IM and JE.
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].shortName, list[i].shortName);
    struct Known {
        const char* shortName;
        const char* dialCode;
        const char* countryName;
    };
    // Countries that share 44, 7 or 262 must still come back under their own names when asked by
    // short name.
    for (const Known& k : {Known{"CN", "86", "China"}, Known{"US", "1", "United States"}, Known{"ID", "62", "Indonesia"},
                           Known{"BR", "55", "Brazil"}, Known{"GB", "44", "United Kingdom"}, Known{"GG", "44", "Guernsey"},
                           Known{"IM", "44", "Isle of Man"}, Known{"JE", "44", "Jersey"}, Known{"KZ", "7", "Kazakhstan"},
                           Known{"RU", "7", "Russia"}, Known{"RE", "262", "Reunion"}, Known{"YT", "262", "Mayotte"}}) {
        const auto info = Table::getCountryPhoneInfo(k.shortName);
        ASSERT_TRUE(info) << k.shortName;
        EXPECT_EQ(info->dialCode, k.dialCode) << k.shortName;
        EXPECT_EQ(info->countryName, k.countryName) << k.shortName;
    }
    // A miss gives an empty result, and the lookup is case-sensitive: "CN" is found, "cn" is not.
    EXPECT_FALSE(Table::getCountryPhoneInfo("ZZ"));
    EXPECT_FALSE(Table::getCountryPhoneInfo("cn"));
}

TEST(CountryPhoneInfoTest, ThePrefixPicksTheFirstCountryOfItsCodeAndShortTextsAreReadSafely) {
    struct Case {
        const char* input;
        std::optional<std::string> shortName;
    };
    // Digits after the code are ignored, so "+4420" is still 44 and gives GB. An unfinished code
    // such as "+2" matches nothing, although 262 begins with it.
    const Case cases[] = {
        {"+4420", "GB"}, {"+1", "AG"}, {"+15550001", "AG"}, {"+7", "KZ"}, {"+8613800", "CN"}, {"+6281", "ID"},
        {"+262", "RE"},  {"+", std::nullopt}, {"", std::nullopt}, {"+ ", std::nullopt}, {"+0", std::nullopt},
        {"+99", std::nullopt}, {"+2", std::nullopt}, {"+999123", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = Table::Detect(c.input);
        EXPECT_EQ(found ? std::optional<std::string>(found->shortName) : std::nullopt, c.shortName) << c.input;
    }
}

// Typing a North American number: a space at 2 when the text reaches 3, hyphens at 6 and 10.
TEST(CountryPhoneInfoTest, SeparatorsFollowTheCodeAndTheLength) {
    struct Case {
        const char* dialCode;
        std::size_t length;
        std::optional<std::pair<std::size_t, char>> separator;
    };
    // The length counts the plus sign and the character just typed; the pair holds the index at
    // which the separator goes in. For code 1, "+15" has length 3 and becomes "+1 5", whose length
    // 4 asks for nothing more.
    const Case cases[] = {
        {"1", 3, std::pair{2u, ' '}},   {"1", 7, std::pair{6u, '-'}},   {"1", 11, std::pair{10u, '-'}},
        {"1", 4, std::nullopt},         {"86", 4, std::pair{3u, ' '}},  {"86", 8, std::pair{7u, ' '}},
        {"86", 13, std::pair{12u, ' '}}, {"62", 8, std::pair{7u, '-'}}, {"62", 12, std::pair{11u, '-'}},
        {"55", 7, std::pair{6u, ' '}},  {"55", 12, std::pair{11u, '-'}}, {"44", 4, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Table::SeparatorFor(c.dialCode, c.length), c.separator) << c.dialCode << " at " << c.length;
    }
}

// Each step types or deletes one character at the end, as the player does.
TEST(CountryPhoneInfoTest, TypingANumberGroupsItByItsCountry) {
    PhoneInputState state;
    std::string text = "+";
    state.lastLength = text.size();
    std::vector<std::string> seen;
    for (char digit : std::string("15550001234")) seen.push_back(text = state.OnChanged(text + digit, false));
    EXPECT_EQ(seen.back(), "+1 555-000-1234");
    EXPECT_EQ(seen[1], "+1 5");
    ASSERT_TRUE(state.selected);
    // AG rather than US, because detection from the text takes the first country with code 1.
    EXPECT_EQ(state.selected->shortName, "AG");

    // Deleting never inserts: back to "+1 5" and below, nothing is added.
    while (text.size() > 2) {
        // Popping the 0 of "+1 555-0" leaves "+1 555-" with length 7, where typing would insert a
        // hyphen; the text must still come back unchanged.
        text.pop_back();
        EXPECT_EQ(state.OnChanged(text, false), text);
    }

    PhoneInputState china;
    text = "+86";
    china.lastLength = text.size();
    // The spaces go in at lengths 4, 8 and 13: "+861" turns into "+86 1", and "+86 1380" into "+86
    // 138 0".
    for (char digit : std::string("13800138000")) text = china.OnChanged(text + digit, false);
    EXPECT_EQ(text, "+86 138 0013 8000");
    EXPECT_EQ(china.selected->shortName, "CN");

    // A prefix that names no country: no separators, and the selection stays as it was.
    PhoneInputState none;
    text = "+";
    none.lastLength = 1;
    for (char digit : std::string("999123")) text = none.OnChanged(text + digit, false);
    EXPECT_EQ(text, "+999123");
    EXPECT_FALSE(none.selected);
}

TEST(CountryPhoneInfoTest, OnlyAPhoneNumberIsSent) {
    EXPECT_EQ(Table::Sendable("+1 555-000-1234"), "+15550001234");
    EXPECT_EQ(Table::Sendable(" +86 138 0013 8000 "), "+8613800138000");
    // Spaces and hyphens are dropped, but brackets, dots and slashes stay in the number that is
    // sent.
    EXPECT_EQ(Table::Sendable("(44)20.7946/0958"), "(44)20.7946/0958");
    EXPECT_FALSE(Table::Sendable("+1 555 abc"));
    EXPECT_FALSE(Table::Sendable("phone"));
    EXPECT_FALSE(Table::Sendable(""));
}

TEST(CountryPhoneInfoTest, TheListScrollsToTheFirstCountryOfTheSelectedCode) {
    const auto list = Table::GetCountryList();
    const std::size_t china = Table::ScrollIndexOf(list, "86");
    // A code that no country has yields the list's size, so the index must be checked before it is
    // used.
    ASSERT_LT(china, list.size());
    EXPECT_EQ(list[china].shortName, "CN");
    EXPECT_EQ(list[Table::ScrollIndexOf(list, "1")].shortName, "AG");
    EXPECT_EQ(Table::ScrollIndexOf(list, "0"), list.size());
}

}  // namespace
}  // namespace tovrane::test
