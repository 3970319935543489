/*
 * Checks a list that may be changed by the very listeners it is calling. A removal counts at once,
 * in nested walks too, while an addition waits until the outermost walk has ended. The first test
 * runs a table of changes through two walks each; the others cover nesting, exceptions, duplicates
 * and the answers a listener can give.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/PassList.h"

namespace tovrane::engine {
namespace {

// One walk over [a, b, c, d] in which the listener named `actor` makes `change` when it runs.
struct Case {
    const char* name;
    char actor;
    std::function<void(PassList<char>&)> change;
    std::string firstWalk;
    std::string secondWalk;
};

// An entry is recorded before its change is made, so an actor that removes itself still shows up
// in that walk.
std::string Walk(PassList<char>& list, char actor, const std::function<void(PassList<char>&)>& change) {
    std::string seen;
    list.ForEach([&](char& c) {
        seen += c;
        if (c == actor && change) change(list);
    });
    return seen;
}

TEST(PassListTest, ChangesDuringAWalkFollowTheRules) {
    // The two strings tell when a change becomes visible. When b removes itself, the first walk
    // still reads abcd, as b was already running, and the second reads acd. When c removes a, the
    // first walk is also complete, because a had run before, and the second starts at b.
    const std::vector<Case> cases = {
        {"nothing", 'a', nullptr, "abcd", "abcd"},
        {"self-removal", 'b', [](PassList<char>& l) { l.Remove('b'); }, "abcd", "acd"},
        {"removal of a later entry is seen at once", 'a', [](PassList<char>& l) { l.Remove('c'); }, "abd", "abd"},
        {"removal of an earlier entry skips nothing", 'c', [](PassList<char>& l) { l.Remove('a'); }, "abcd", "bcd"},
        {"addition waits for the next walk", 'a', [](PassList<char>& l) { l.Add('e'); }, "abcd", "abcde"},
        {"added then removed in the same walk never runs", 'a',
         [](PassList<char>& l) {
             l.Add('e');
             // The entry is still waiting to join the list, so Remove has to look among the
             // waiting entries as well.
             l.Remove('e');
         },
         "abcd", "abcd"},
        {"clear is seen at once", 'b', [](PassList<char>& l) { l.Clear(); }, "ab", ""},
        {"remove-if of every later entry", 'a', [](PassList<char>& l) { l.RemoveIf([](char c) { return c > 'a'; }); },
         "a", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassList<char> list;
        for (char ch : std::string("abcd")) list.Add(ch);
        EXPECT_EQ(Walk(list, c.actor, c.change), c.firstWalk);
        // The second walk repeats the change where it still applies, so additions accumulate.
        EXPECT_EQ(Walk(list, c.actor, c.change), c.secondWalk);
        EXPECT_FALSE(list.Walking());
    }
}

TEST(PassListTest, NestedWalksCompactOnlyAfterTheOutermost) {
    PassList<int> list;
    for (int i = 1; i <= 3; ++i) list.Add(i);
    std::vector<int> inner;
    list.ForEach([&](int& v) {
        // Just the first entry makes the changes. While the outer walk stands on 1, entry 2 is
        // gone and 4 is waiting, so the inner walk sees 1 and 3.
        if (v != 1) return;
        list.Remove(2);
        list.Add(4);
        // The inner walk sees the removal, not the addition.
        list.ForEach([&](int& w) { inner.push_back(w); });
        // The end of the inner walk must not compact the storage, since the outer walk still holds
        // its place in it.
        EXPECT_TRUE(list.Walking());
    });
    EXPECT_EQ(inner, (std::vector<int>{1, 3}));
    std::vector<int> after;
    list.ForEach([&](int& v) { after.push_back(v); });
    EXPECT_EQ(after, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.Count(), 3u);
}

TEST(PassListTest, AnswerFalseDropsAndAThrowLeavesTheListWhole) {
    PassList<int> list;
    for (int i = 1; i <= 4; ++i) list.Add(i);
    // A listener that answers false is dropped after its call, so the odd numbers 1 and 3 stay.
    list.ForEach([](int& v) { return v % 2 == 1; });
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_THROW(list.ForEach([&](int& v) {
        // The addition happens before the throw on the very first entry, so the list has a waiting
        // entry when the exception leaves the walk. The walk must still be closed, or 9 would
        // never join and the list would count as walking for good.
        list.Add(9);
        if (v == 1) throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_FALSE(list.Walking());
    std::vector<int> seen;
    list.ForEach([&](int& v) { seen.push_back(v); });
    // Entry 3 was not reached by the broken walk, yet it keeps its place.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 9}));
}

TEST(PassListTest, DuplicatesAndRemovalFromEitherEnd) {
    PassList<std::string> list;
    list.Add("x");
    list.Add("y");
    list.Add("x");
    // Duplicates are allowed, and Remove takes the first match: x, y, x becomes y, x.
    EXPECT_TRUE(list.Remove("x"));
    std::string order;
    list.ForEach([&](std::string& s) { order += s; });
    EXPECT_EQ(order, "yx");
    list.Add("y");
    // The list is y, x, y here. Dropping the last y restores yx, whereas dropping the first would
    // leave xy.
    EXPECT_TRUE(list.RemoveLast("y"));
    order.clear();
    list.ForEach([&](std::string& s) { order += s; });
    EXPECT_EQ(order, "yx");
    EXPECT_FALSE(list.Remove("z"));
    EXPECT_TRUE(list.Contains("y"));
    // Single gives an entry when it is the sole one; with two in the list it gives null.
    ASSERT_EQ(list.Single(), nullptr);
    list.Remove("y");
    ASSERT_NE(list.Single(), nullptr);
    EXPECT_EQ(*list.Single(), "x");
}

}  // namespace
}  // namespace tovrane::engine
