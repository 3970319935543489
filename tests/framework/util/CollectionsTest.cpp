/*
 * Checks the collection helpers, flag types and enum lookup, with emphasis on what happens at the
 * edges. Counters inside the callbacks show how often a key function or factory really runs.
 * Out-of-range indexes, use after clearing and unknown enum names give a neutral result and a log
 * line, caught by a CaptureLog created just before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/util/Collections.h"
#include "framework/util/EnumUtil.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {

// The values are 0, 5 and 6, with a gap, so a number cannot be mistaken for a position in the
// list. The one-byte type also limits what can be parsed.
enum class Fruit : std::uint8_t { Apple, Pear = 5, Plum };

// Supplies the names and descriptions that the enum helpers look up. It sits outside the unnamed
// namespace because a specialization has to be declared in a namespace enclosing its template.
template <>
struct EnumInfo<Fruit> {
    static constexpr std::array<EnumEntry<Fruit>, 3> entries{
        {{Fruit::Apple, "Apple", "An apple"}, {Fruit::Pear, "Pear", {}}, {Fruit::Plum, "Plum", "A plum"}}};
};

namespace {

using test::CaptureLog;

TEST(SortByKeyTest, SortsByKeyCallingItOncePerItem) {
    std::vector<std::string> items{"ccc", "a", "dddd", "bb"};
    int calls = 0;
    SortByKeyUtil::SortByKey(items, [&calls](const std::string& s) {
        ++calls;
        return static_cast<int>(s.size());
    });
    EXPECT_EQ(items, (std::vector<std::string>{"a", "bb", "ccc", "dddd"}));
    EXPECT_EQ(calls, 4);

    // A single item needs no ordering, so the key function is not called and the count stays at 4.
    std::vector<std::string> one{"x"};
    SortByKeyUtil::SortByKey(one, [&calls](const std::string&) { return ++calls; });
    EXPECT_EQ(calls, 4);
    // A null list is accepted and does nothing. The cast gives nullptr the element type that the
    // template has to deduce.
    SortByKeyUtil::SortByKey(static_cast<std::vector<std::string>*>(nullptr), [](const std::string&) { return 0; });

    // Move-only items go through the pool and back.
    std::vector<std::unique_ptr<int>> owned;
    for (int v : {3, 1, 2}) owned.push_back(std::make_unique<int>(v));
    SortByKeyUtil::SortByKey(owned, [](const std::unique_ptr<int>& p) { return *p; });
    EXPECT_EQ(*owned[0], 1);
    EXPECT_EQ(*owned[2], 3);
}

// Keeps the removal mark that the interface reads and sets, starting as not removed.
struct Entry : IRemovable {
    explicit Entry(int v) : value(v) {}
    bool IsRemoved() const override { return removed; }
    void SetIsRemoved(bool r) override { removed = r; }
    int value;
    bool removed = false;
};

TEST(DeferredListTest, RemovalsApplyBeforeAdditions) {
    DeferredList<std::shared_ptr<Entry>> list;
    auto a = std::make_shared<Entry>(1);
    auto b = std::make_shared<Entry>(2);
    auto c = std::make_shared<Entry>(3);
    list.AddDeferred(a);
    list.AddDeferred(b);
    EXPECT_TRUE(list.Items().empty());
    list.ApplyPending();
    ASSERT_EQ(list.Items().size(), 2u);

    list.RemoveDeferred(a);
    EXPECT_EQ(list.Items().size(), 2u);  // stays until applied
    // Added and removed before the apply: removals come first, so it is appended.
    list.AddDeferred(c);
    list.RemoveDeferred(c);
    // From [a, b], the removals run first: a goes, and c is not in the list yet, so its removal
    // has no effect. Then c is appended, leaving [b, c].
    list.ApplyPending();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0], b);
    EXPECT_EQ(list.Items()[1], c);
    EXPECT_FALSE(list.AdditionsPending());
    EXPECT_FALSE(list.RemovalsPending());

    // Takes effect at once, without waiting for an apply. With one item left, index 5 is refused
    // and logged.
    EXPECT_TRUE(list.RemoveAtNow(0));
    EXPECT_EQ(list.Items().size(), 1u);
    CaptureLog log;
    EXPECT_FALSE(list.RemoveAtNow(5));
    EXPECT_TRUE(log.Contains("[DeferredList]RemoveAtNow: index 5"));
}

TEST(NestedDictionaryTest, InnerDictionariesAreMadeOnDemand) {
    NestedDictionary<std::string, int, std::string> dict;
    EXPECT_FALSE(dict.ContainsPair("a", 1));
    dict.GetOrAddInner("a")[1] = "one";
    EXPECT_TRUE(dict.ContainsPair("a", 1));
    EXPECT_FALSE(dict.ContainsPair("a", 2));
    // Equal addresses show that a second call returns the same inner dictionary instead of
    // replacing it.
    EXPECT_EQ(&dict.GetOrAddInner("a"), &dict.GetOrAddInner("a"));
}

TEST(LazyCacheTest, FactoryRunsOncePerKeyAndClearSpendsTheCache) {
    int calls = 0;
    LazyCache<int, std::shared_ptr<std::string>> cache([&calls](const int& key) {
        ++calls;
        return key < 0 ? nullptr : std::make_shared<std::string>(std::to_string(key));
    });
    // Five reads with two different keys run the factory twice, because the null result for -1 is
    // stored like any other.
    EXPECT_EQ(*cache.Get(7), "7");
    EXPECT_EQ(cache.Get(7), cache.Get(7));
    EXPECT_EQ(cache.Get(-1), nullptr);
    EXPECT_EQ(cache.Get(-1), nullptr);  // an empty result is kept too
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cache.GetAll().size(), 2u);
    // Clearing is final: a later read answers null and logs, and the factory is not run again even
    // for a key it served before.
    cache.Clear();
    CaptureLog log;
    EXPECT_EQ(cache.Get(7), nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(cache.GetAll().empty());
    EXPECT_TRUE(log.Contains("[LazyCache]Get after Clear"));
}

TEST(IntArrayUtilTest, ArrayOperations) {
    std::vector<std::int32_t> a{4, 5, 6};
    // Appending returns a new array and leaves the given one at three items.
    EXPECT_EQ(IntArrayUtil::Append(a, 7), (std::vector<std::int32_t>{4, 5, 6, 7}));
    EXPECT_EQ(a.size(), 3u);
    IntArrayUtil::SetAt(a, 1, 9);
    // Writes at 3, just past the end, and at -1 are ignored, so only the 5 has changed, to 9.
    IntArrayUtil::SetAt(a, 3, 1);
    IntArrayUtil::SetAt(a, -1, 1);
    EXPECT_EQ(a, (std::vector<std::int32_t>{4, 9, 6}));
    EXPECT_EQ(IntArrayUtil::IndexOf(a, 6), 2);
    EXPECT_EQ(IntArrayUtil::IndexOf(a, 5), -1);
    EXPECT_TRUE(IntArrayUtil::EqualsAt(a, 0, 4));
    EXPECT_FALSE(IntArrayUtil::EqualsAt(a, 0, 5));
    CaptureLog log;
    EXPECT_FALSE(IntArrayUtil::EqualsAt(a, 3, 4));
    EXPECT_TRUE(log.Contains("[IntArrayUtil]EqualsAt: index 3"));
}

TEST(IntArrayUtilTest, ShuffleIsAnUnbiasedPermutation) {
    // Fisher–Yates gives each of the 6 orders of 3 items 1/6 of the time; a swap with any index
    // instead would favour some orders (8, 10, 10, 10, 8, 8 of 27).
    std::mt19937 generator(7);
    std::map<std::vector<std::int32_t>, int> seen;
    // Each order is expected 10000 times, give or take 1000. Swapping with any index has 27
    // equally likely paths, which cannot be shared evenly among 6 orders: each gets 4 or 5 of
    // them, or about 8889 or 11111 runs, which the tolerance rejects.
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<std::int32_t> a{1, 2, 3};
        IntArrayUtil::Shuffle(a, generator);
        ++seen[a];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, kRuns / 60);

    std::vector<std::int32_t> b{1, 2, 3, 4, 5};
    // The form without a generator has no predictable order, so sorting afterwards checks only
    // that no item was lost or doubled.
    IntArrayUtil::Shuffle(b);
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST(FlagsTest, Flags64AndBitFlags) {
    Flags64 flags(0b1010);
    EXPECT_EQ(flags.Add(0b0001), 0b1011);
    // True as the first argument clears the given bits and false sets them: 1011 without 0011 is
    // 1000, and 1000 with 0100 is 1100.
    EXPECT_EQ(flags.Change(true, 0b0011), 0b1000);
    EXPECT_EQ(flags.Change(false, 0b0100), 0b1100);
    EXPECT_TRUE(flags.HasAny(0b0100));
    EXPECT_FALSE(flags.HasAny(0b0011));

    BitFlags bits(3, true);
    EXPECT_TRUE(bits.AllSet());
    // The result tells whether the index was valid, not the value stored.
    EXPECT_TRUE(bits.Set(1, false));
    EXPECT_FALSE(bits.AllSet());
    // With no bits there is none unset, so an empty set counts as all set, even when started with
    // false.
    EXPECT_TRUE(BitFlags(0, false).AllSet());
    CaptureLog log;
    EXPECT_FALSE(bits.Set(3, true));
    EXPECT_TRUE(log.Contains("[BitFlags]Set: index 3"));
}

TEST(EnumUtilTest, NamesDescriptionsAndParse) {
    EXPECT_EQ(EnumUtil::GetDescription(Fruit::Apple), "An apple");
    // Pear's entry has no description, and the lookup reports that as no value rather than falling
    // back to the name.
    EXPECT_FALSE(EnumUtil::GetDescription(Fruit::Pear).has_value());
    EXPECT_EQ(EnumUtil::Parse<Fruit>("Plum"), Fruit::Plum);
    // A number is matched by value, so "5" is Pear although Pear is second in the list.
    EXPECT_EQ(EnumUtil::Parse<Fruit>("5"), Fruit::Pear);
    EXPECT_EQ(EnumUtil::GetNames<Fruit>(), (std::vector<std::string_view>{"Apple", "Pear", "Plum"}));
    EXPECT_EQ(EnumUtil::GetUnderlyingType<Fruit>(), "Byte");
    CaptureLog log;
    EXPECT_FALSE(EnumUtil::Parse<Fruit>("plum").has_value());  // case counts
    EXPECT_FALSE(EnumUtil::Parse<Fruit>("").has_value());
    EXPECT_FALSE(EnumUtil::Parse<Fruit>("300").has_value());  // out of the type's range
    EXPECT_TRUE(log.Contains("[EnumUtil]Parse: \"plum\""));
}

}  // namespace
}  // namespace tovrane
