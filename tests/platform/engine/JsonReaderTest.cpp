/*
 * Feeds short JSON texts to the parser and the typed reader and checks both the values and the
 * exact error texts. Readers made through Member and Item write to the same error vector as the
 * reader they came from, so errors gather in call order and a test compares the whole vector once
 * at its end. A read of the wrong type or range gives nullopt and adds one error, while an absent
 * member gives nullopt and adds none.
 */
#include "platform/engine/JsonReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tovrane::engine {
namespace {

TEST(JsonReaderTest, ParseRefusesDepthBeforeBuildingAndNeverQuotesTheText) {
    std::string error;
    // The brackets balance, so depth is the sole reason for the refusal.
    EXPECT_FALSE(ParseJson(std::string(1'000'000, '[') + std::string(1'000'000, ']'), error));
    EXPECT_EQ(error, "nested deeper than 512");
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\"]", error));
    // The closing brace is missing, so parsing fails after the value was read. The message may
    // give a byte position but must not echo the value.
    EXPECT_FALSE(ParseJson("{\"password\":\"hunter2\"", error));
    EXPECT_EQ(error.find("hunter2"), std::string::npos);
    EXPECT_EQ(error.rfind("malformed JSON at byte", 0), 0u) << error;
    EXPECT_FALSE(ParseJson(" \n\t", error));
    EXPECT_EQ(error, "empty text");
    // Closing brackets first cannot buy depth for what follows.
    EXPECT_FALSE(JsonNestedDeeperThan(std::string(10, ']') + std::string(3, '['), 3));
    EXPECT_TRUE(JsonNestedDeeperThan(std::string(10, ']') + std::string(4, '['), 3));
}

TEST(JsonReaderTest, WholeNumbersOutsideTheirFieldAreErrorsNeverWrapped) {
    // 4294967297 is 2^32 + 1, which a plain cast to 32 bits would turn into 1, a value that even
    // fits the 0..2 range asked for below. The "max" member is 2^64 - 1 and would become -1 as a
    // signed 64-bit number.
    const auto doc = nlohmann::json::parse(
        R"({"big":4294967297,"max":18446744073709551615,"whole":5.0,"half":2.5,"huge":1e300,
            "neg":-9223372036854775808,"text":"3","edge":9223372036854775807})");
    std::vector<std::string> errors;
    JsonReader r(doc, "", errors);
    EXPECT_EQ(r.Int("big"), std::nullopt);
    EXPECT_EQ(r.Int("big", 0, 2), std::nullopt);
    EXPECT_EQ(r.Int64("max"), std::nullopt);
    // A number written with a decimal point still counts as whole when its fraction is zero; 2.5
    // does not.
    EXPECT_EQ(r.Int("whole"), 5);
    EXPECT_EQ(r.Int("half"), std::nullopt);
    EXPECT_EQ(r.Int64("huge"), std::nullopt);
    EXPECT_EQ(r.Int64("neg"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.Int64("edge"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.Int("text"), std::nullopt);
    EXPECT_EQ(r.Int("absent"), std::nullopt);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "big: number out of range (-2147483648..2147483647)",
                          "big: number out of range (0..2)",
                          "max: number out of range (-9223372036854775808..9223372036854775807)",
                          "half: expected a whole number",
                          "huge: number out of range (-9223372036854775808..9223372036854775807)",
                          "text: expected a whole number",
                      }));
}

TEST(JsonReaderTest, ErrorsAreLedByThePathOfTheMember) {
    const auto doc = nlohmann::json::parse(R"({"items":[{"size":[1]},{"name":3,"on":"yes","xy":[1e300,0]}]})");
    std::vector<std::string> errors;
    JsonReader root(doc, "(descriptor)", errors);
    JsonReader items = root.Member("items");
    EXPECT_EQ(items.Item(0).Floats("size", 2, "[x, y]"), std::nullopt);
    JsonReader second = items.Item(1);
    EXPECT_EQ(second.String("name"), std::nullopt);
    EXPECT_EQ(second.Bool("on"), std::nullopt);
    // 1e300 is a valid double but too large for a float, so this is a range error and not a
    // complaint about the shape of the array.
    EXPECT_EQ(second.Floats("xy", 2, "[x, y]"), std::nullopt);
    EXPECT_FALSE(items.Item(7).Has("size"));  // past the end reads as null, quietly
    // The path is built from the index asked for, so even a reader for a missing element can say
    // where it stands.
    items.Item(7).Fail("missing");
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "(descriptor).items[0].size: expected two numbers [x, y]",
                          "(descriptor).items[1].name: expected a string",
                          "(descriptor).items[1].on: expected true or false",
                          "(descriptor).items[1].xy: number out of range",
                          "(descriptor).items[7]: missing",
                      }));
}

}  // namespace
}  // namespace tovrane::engine
