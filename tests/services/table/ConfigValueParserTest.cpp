/*
 * Checks how the text of a table cell becomes a number, a bool, a typed value, a list or a
 * dictionary. ConfigValueParser is the forgiving side and answers 0, false or an empty container
 * for text it cannot read, while ConfigListParser does the splitting and throws ConfigListError.
 * The last test sets the two against each other on the same cells.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "services/table/ConfigListParser.h"
#include "services/table/ConfigValueParser.h"

namespace tovrane::test {
namespace {

using P = ConfigValueParser;
using List = std::vector<std::string>;

// A failed parse gives 0, so a caller cannot tell it from a cell that holds 0. Spaces around a
// number and a leading plus are accepted.
TEST(ConfigValueParserTest, NumbersParseOrGiveZero) {
    EXPECT_EQ(P::ParseInt("42"), 42);
    EXPECT_EQ(P::ParseInt("  42 "), 42);
    EXPECT_EQ(P::ParseInt("-7"), -7);
    EXPECT_EQ(P::ParseInt("+7"), 7);
    EXPECT_EQ(P::ParseInt("12.5"), 0);
    EXPECT_EQ(P::ParseInt("abc"), 0);
    EXPECT_EQ(P::ParseInt(""), 0);
    // One past the largest 32-bit integer, 2147483647. The result is 0, neither wrapped nor
    // clamped.
    EXPECT_EQ(P::ParseInt("2147483648"), 0);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type.
    EXPECT_EQ(P::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(P::ParseByte("255"), 255);
    // Out of range gives 0, not the 44 that cutting 300 down to eight bits would leave.
    EXPECT_EQ(P::ParseByte("300"), 0);
    EXPECT_EQ(P::ParseSByte("-128"), -128);
    EXPECT_EQ(P::ParseUInt("-1"), 0u);
    EXPECT_EQ(P::ParseUInt("-0"), 0u);
    EXPECT_EQ(P::ParseULong("18446744073709551615"), 18446744073709551615ull);
    EXPECT_EQ(P::ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(P::ParseShort("40000"), 0);

    EXPECT_FLOAT_EQ(P::ParseFloat("12.5"), 12.5f);
    EXPECT_FLOAT_EQ(P::ParseFloat(" -1e3 "), -1000.0f);
    // Commas before the decimal point are skipped as group separators; in the list below a comma
    // inside an exponent spoils the number.
    EXPECT_FLOAT_EQ(P::ParseFloat("1,000.5"), 1000.5f);
    EXPECT_DOUBLE_EQ(P::ParseDouble("+.25"), 0.25);
    EXPECT_DOUBLE_EQ(P::ParseDouble("1e+2"), 100.0);
    for (const char* bad : {"", "abc", "1.2.3", "+-1", "inf", "nan", "1e999", "1,5e,3"}) EXPECT_EQ(P::ParseDouble(bad), 0.0) << bad;
}

// The match is exact: spaces are not trimmed, unlike with numbers, and mixed case such as tRUE is
// false.
TEST(ConfigValueParserTest, BoolIsTrueForExactlyFourTexts) {
    for (const char* yes : {"True", "true", "TRUE", "1"}) EXPECT_TRUE(P::ParseBool(yes)) << yes;
    for (const char* no : {"True ", " true", "yes", "2", "tRUE", "", "0"}) EXPECT_FALSE(P::ParseBool(no)) << no;
}

// The any holds exactly the named type, and any_cast to another type throws. An unreadable cell of
// a known type still holds a 0, while an unknown type name gives an any with no value.
TEST(ConfigValueParserTest, ByTypeNameUsesExactNames) {
    EXPECT_EQ(std::any_cast<std::string>(P::ParseByTypeName("abc", "string")), "abc");
    EXPECT_EQ(std::any_cast<std::int32_t>(P::ParseByTypeName("7", "int")), 7);
    EXPECT_EQ(std::any_cast<std::uint8_t>(P::ParseByTypeName("7", "byte")), 7);
    EXPECT_EQ(std::any_cast<bool>(P::ParseByTypeName("TRUE", "bool")), true);
    EXPECT_FLOAT_EQ(std::any_cast<float>(P::ParseByTypeName("x", "float")), 0.0f);
    EXPECT_FALSE(P::ParseByTypeName("7", "Int").has_value());
    EXPECT_FALSE(P::ParseByTypeName("7", "decimal").has_value());
    EXPECT_TRUE(P::StartsWithOrdinal("guidance_1", "guidance_"));
    EXPECT_FALSE(P::StartsWithOrdinal("Guidance_1", "guidance_"));
}

TEST(ConfigListParserTest, SplitsListsAsTheTablesWriteThem) {
    struct Case {
        const char* text;
        List pieces;
    };
    // Brackets are optional at either end and the pieces are trimmed. Empty text gives one empty
    // piece rather than an empty list, so the number of pieces is at least 1 here.
    for (const Case& c : {Case{"[1, 2,3]", {"1", "2", "3"}}, Case{"a", {"a"}}, Case{"", {""}}, Case{"[]", {""}},
                          Case{"1,,2", {"1", "", "2"}}, Case{"[a, b]", {"a", "b"}}, Case{"a]", {"a"}},
                          Case{"[a", {"a"}}, Case{" x , y ", {"x", "y"}}}) {
        EXPECT_EQ(ConfigListParser::SplitList(c.text), c.pieces) << c.text;
    }
    using Groups = std::vector<List>;
    EXPECT_EQ(ConfigListParser::SplitList2D("[1,2][3,4]"), (Groups{{"1", "2"}, {"3", "4"}}));
    // In the nested form the outer bracket becomes a group of its own with one empty piece, and
    // the comma between the inner groups adds an empty piece to the first of them.
    EXPECT_EQ(ConfigListParser::SplitList2D("[[1,2],[3,4]]"), (Groups{{""}, {"1", "2", ""}, {"3", "4"}}));
    EXPECT_EQ(ConfigListParser::SplitBraceGroups("{a,1}{b,2}"), (Groups{{"a", "1"}, {"b", "2"}}));
    auto dict = ConfigListParser::ParseDict("{hp,10}{atk,2}");
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict["hp"], "10");
    EXPECT_EQ(dict["atk"], "2");
    // A group needs a key and a value; further pieces are ignored.
    EXPECT_EQ(ConfigListParser::ParseDict("{hp,10,extra}")["hp"], "10");
}

TEST(ConfigListParserTest, UnsplittableCellsRaiseToTheListParserAndComeBackEmptyFromTheValueParser) {
    EXPECT_THROW(ConfigListParser::SplitList2D(""), ConfigListError);
    EXPECT_THROW(ConfigListParser::ParseDict("{hp}"), ConfigListError);
    EXPECT_THROW(ConfigListParser::ParseDict("{hp,1}{hp,2}"), ConfigListError);
    // Capture has to be on before the calls, or the lines checked below would not be kept.
    engine::LogSink::Instance().SetCapture(true);
    engine::LogSink::Instance().Clear();
    EXPECT_TRUE(P::ParseList2D("").empty());
    EXPECT_TRUE(P::ParseDict("{hp}").empty());
    EXPECT_TRUE(P::ParseDict("{hp,1}{hp,2}").empty());
    // The line gives the length of the cell instead of its text: {hp,1}{hp,2} has 12 characters.
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[ConfigValueParser]ParseDict: cannot split a cell of 12 characters: a repeated key"));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[ConfigValueParser]ParseList2D: cannot split a cell of 0 characters"));
    EXPECT_EQ(P::ParseList("[1,2]"), (List{"1", "2"}));
    EXPECT_EQ(P::ParseList2D("[1][2]").size(), 2u);
}

}  // namespace
}  // namespace tovrane::test
