/*
 * Checks that a JSON tree held behind a pointer-like wrapper behaves just as one held by value.
 * Two records with the same member names are read from the same texts and written back, and the
 * outputs must match. The other tests cover what is written for empty trees, and how copies, moves
 * and comparisons behave.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/JsonRecord.h"
#include "framework/util/JsonTree.h"
#include "framework/util/JsonUtil.h"

namespace tovrane::jsontreetest {

// The same members twice: once as trees held by value, once behind the pointer.
struct ByValue {
    JsonValue tree;
    std::optional<JsonValue> part;
    std::map<std::string, JsonValue> entries;
    std::vector<JsonValue> items;
};
TOVRANE_JSON_RECORD(ByValue, tree, part, entries, items)

struct Held {
    JsonTree tree;
    std::optional<JsonTree> part;
    std::map<std::string, JsonTree> entries;
    std::vector<JsonTree> items;
};
TOVRANE_JSON_RECORD(Held, tree, part, entries, items)

namespace {

TEST(JsonTreeTest, ReadsAndWritesExactlyAsATreeHeldByValue) {
    const char* texts[] = {
        R"({})",
        R"({"tree":null,"part":null,"entries":{"k":null},"items":[null,1]})",
        R"({"tree":{"b":1,"a":[2,"x"]},"part":{"z":true},"entries":{"n":0,"o":{}},"items":[[],{}]})",
        R"({"tree":0,"part":"","entries":{},"items":[]})",
        R"({"tree":false,"part":0})",
        R"({"tree":[1,2],"entries":5,"items":{"x":1}})",
    };
    // The texts cover missing members, nulls at different depths, scalars where a tree is
    // expected, and lists or maps given the wrong kind.
    for (const char* text : texts) {
        auto byValue = JsonUtil::FromJson<ByValue>(text);
        auto held = JsonUtil::FromJson<Held>(text);
        ASSERT_TRUE(byValue.has_value()) << text;
        ASSERT_TRUE(held.has_value()) << text;
        EXPECT_EQ(JsonUtil::ToJson(*held), JsonUtil::ToJson(*byValue)) << text;
        // Equal output alone could hide a none part read as an engaged null, so engagement is
        // compared as well.
        EXPECT_EQ(held->part.has_value(), byValue->part.has_value()) << text;
    }
}

TEST(JsonTreeTest, AnEmptyOrNullTreeIsLeftOutAndAnEngagedNullPartIsWrittenAsNull) {
    Held held;
    EXPECT_EQ(JsonUtil::ToJson(held), R"({"entries":{},"items":[]})");
    held.tree = JsonValue();
    // This engages the optional with an empty tree. The member tree, set to null, is left out,
    // while the engaged part is written as null.
    held.part = JsonTree();
    held.entries["e"] = JsonTree();
    held.items.emplace_back();
    EXPECT_EQ(JsonUtil::ToJson(held), R"({"part":null,"entries":{"e":null},"items":[null]})");
}

TEST(JsonTreeTest, CopiesAreIndependentAndAnEmptyTreeEqualsANullOne) {
    JsonTree a = JsonValue::parse(R"({"x":1})");
    // The write through b must not reach a, so the copy needs its own tree.
    JsonTree b = a;
    (*b)["x"] = 2;
    EXPECT_EQ(a->at("x"), 1);
    EXPECT_EQ(b->at("x"), 2);
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a == JsonValue::parse(R"({"x":1})"));

    // Even through a const wrapper with no tree set, the arrow must yield a readable null value.
    const JsonTree empty;
    EXPECT_TRUE(empty.IsNull());
    EXPECT_TRUE(empty->is_null());
    EXPECT_EQ(empty, JsonTree(JsonValue()));
    JsonTree moved = std::move(a);
    EXPECT_EQ(moved->at("x"), 1);
}

}  // namespace
}  // namespace tovrane::jsontreetest
