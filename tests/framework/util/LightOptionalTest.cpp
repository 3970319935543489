/*
 * Holds the light optional to the behaviour of std::optional. Two records differing only in their
 * optional type are read from the same texts and must write the same JSON and agree on whether a
 * checked read succeeds. The second test covers the type by itself: access, copying, moving, and
 * conversion to and from std::optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"
#include "framework/util/LightOptional.h"

namespace tovrane::lightoptionaltest {

struct Part {
    // Starts at 3 instead of 0, so a part read from {} differs from one whose n is given as 0.
    std::int32_t n = 3;
    std::string s;
};
TOVRANE_JSON_RECORD(Part, n, s)

// The same members twice: as std::optional and as the light optional.
struct Standard {
    std::optional<Part> part;
    std::optional<std::int32_t> count;
    std::vector<std::optional<std::string>> names;
};
TOVRANE_JSON_RECORD(Standard, part, count, names)

struct Light {
    LightOptional<Part> part;
    LightOptional<std::int32_t> count;
    std::vector<LightOptional<std::string>> names;
};
TOVRANE_JSON_RECORD(Light, part, count, names)

namespace {

TEST(LightOptionalTest, ReadsAndWritesExactlyAsStdOptional) {
    const char* texts[] = {
        R"({})",
        R"({"part":null,"count":null,"names":[null,"a"]})",
        R"({"part":{},"count":0,"names":[]})",
        R"({"part":{"n":0,"s":"x"},"count":7})",
        R"({"part":{"n":"bad"},"count":"bad","names":[1,true]})",
        R"({"part":5})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto standard = JsonUtil::FromJson<Standard>(text);
        auto light = JsonUtil::FromJson<Light>(text);
        ASSERT_EQ(standard.has_value(), light.has_value());
        // Both reads gave none at this point, so there is nothing to write or compare.
        if (!standard) continue;
        EXPECT_EQ(JsonUtil::ToJson(*standard), JsonUtil::ToJson(*light));
        EXPECT_EQ(JsonUtil::FromJsonChecked<Standard>(text).has_value(),
                  JsonUtil::FromJsonChecked<Light>(text).has_value());
    }
}

TEST(LightOptionalTest, HoldsItsOwnCopyOfTheValue) {
    LightOptional<std::string> a;
    EXPECT_FALSE(a.has_value());
    EXPECT_TRUE(a == std::nullopt);
    EXPECT_EQ(a.value_or("none"), "none");
    EXPECT_THROW(a.value(), std::bad_optional_access);

    // Builds the string in place from a count and a character, giving "xxx".
    a.emplace(3, 'x');
    LightOptional<std::string> b = a;
    // Must change b alone, which fails if the copy shares a's value.
    b->push_back('y');
    EXPECT_EQ(*a, "xxx");
    EXPECT_EQ(*b, "xxxy");
    EXPECT_FALSE(a == b);

    b = a;
    EXPECT_TRUE(a == b);
    LightOptional<std::string> c = std::move(b);
    EXPECT_EQ(c.value(), "xxx");

    c = std::optional<std::string>("z");
    EXPECT_EQ(*c, "z");
    // Assigning a none std::optional has to clear c, not engage it with an empty string.
    c = std::optional<std::string>();
    EXPECT_FALSE(c);
    c = std::string("w");
    EXPECT_EQ(*c, "w");
    const std::optional<std::string> asStandard = c;
    EXPECT_EQ(asStandard, "w");
    c.reset();
    EXPECT_TRUE(c == std::nullopt);
    a = std::nullopt;
    // Two empty ones are equal, whether emptied by reset or by nullopt.
    EXPECT_TRUE(a == c);
}

}  // namespace
}  // namespace tovrane::lightoptionaltest
