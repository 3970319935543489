/*
 * Checks that pools hand out released objects again, keep their counts right and refuse a second
 * release of the same object. Items are taken with Get and given back with Release; the tests
 * compare addresses to tell reuse from a new object. The collection pools are used through static
 * calls, and a reference-counted base class is tested at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/pool/ListPool.h"
#include "framework/util/pool/ObjectPool.h"
#include "framework/util/pool/RefCountedObject.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

constexpr const char* kDoubleRelease =
    "[ObjectPool]Error: Trying to destroy object that is already released to pool!";

struct Item {
    int value = 0;
};

// Captures the shared log sink for the test and switches capture off afterwards, so later tests do
// not inherit it.
class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    void TearDown() override { engine::LogSink::Instance().SetCapture(false); }
};

TEST_F(ObjectPoolTest, ReusesReleasedItemAndCounts) {
    ObjectPool<Item> pool;
    auto item = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    // The handle is moved into the pool next, so the address is kept aside to recognise the item
    // when it returns.
    Item* raw = item.get();
    pool.Release(std::move(item));
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 0);
    auto again = pool.Get();
    EXPECT_EQ(again.get(), raw);
    // Reuse creates nothing, so the total stays at 1.
    EXPECT_EQ(pool.countAll(), 1);
}

TEST_F(ObjectPoolTest, ActionsRunInOrder) {
    std::vector<std::string> calls;
    ObjectPool<Item> pool([&](Item&) { calls.push_back("new"); }, [&](Item&) { calls.push_back("get"); },
                          [&](Item&) { calls.push_back("release"); });
    auto item = pool.Get();
    pool.Release(item);
    item = pool.Get();
    // The new action runs once, before the first get; taking the item a second time runs get
    // alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "get", "release", "get"}));
}

// Releasing an item that is already free must not let two later Gets share it.
TEST_F(ObjectPoolTest, DoubleReleaseIsLoggedAndNotPushed) {
    struct Case {
        const char* name;
        // Decides whether the item is the last one released or lies beneath another when it is
        // released again. Checking just the most recent free item would miss the second case.
        bool releaseAnotherBetween;
    };
    for (const Case& c : {Case{"on top", false}, Case{"below another", true}}) {
        SCOPED_TRACE(c.name);
        engine::LogSink::Instance().Clear();
        ObjectPool<Item> pool;
        auto item = pool.Get();
        auto other = pool.Get();
        pool.Release(item);
        if (c.releaseAnotherBetween) pool.Release(other);
        pool.Release(item);
        EXPECT_TRUE(engine::LogSink::Instance().Contains(kDoubleRelease));
        auto first = pool.Get();
        auto second = pool.Get();
        // Had the item been stored twice, two Gets could return the same pointer and two users
        // would share it.
        EXPECT_NE(first, second);
    }
}

TEST_F(ObjectPoolTest, ClearForgetsFreeItemsButKeepsCount) {
    ObjectPool<Item> pool;
    pool.Release(pool.Get());
    pool.Clear();
    EXPECT_EQ(pool.countInactive(), 0);
    // The forgotten item still counts, since the total records what was created, not what is free.
    EXPECT_EQ(pool.countAll(), 1);
    pool.Dispose();
    EXPECT_EQ(pool.countInactive(), 0);
}

TEST_F(ObjectPoolTest, CollectionPoolsHandOutClearedCollections) {
    auto list = ListPool<int>::Get();
    list->push_back(1);
    const std::vector<int>* raw = list.get();
    ListPool<int>::Release(std::move(list));
    auto again = ListPool<int>::Get();
    // The same address with no contents shows that the list was reused and cleared, not replaced.
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());
    ListPool<int>::Release(std::move(again));

    auto dict = DictionaryPool<std::string, int>::Get();
    (*dict)["a"] = 1;
    DictionaryPool<std::string, int>::Release(std::move(dict));
    // Parenthesised because of the comma between the template arguments inside a macro.
    EXPECT_TRUE((DictionaryPool<std::string, int>::Get()->empty()));

    auto objects = ObjectListPool::Get();
    objects->emplace_back(3);
    ObjectListPool::Release(std::move(objects));
    EXPECT_TRUE(ObjectListPool::Get()->empty());
}

// Counts how often the zero hook runs, so that a repeated call would show.
class ZeroCounter : public RefCountedObject {
public:
    int zeroCalls = 0;

protected:
    void OnRefZero() override { ++zeroCalls; }
};

TEST_F(ObjectPoolTest, RefCountedObjectRunsHookOnceAtZero) {
    ZeroCounter counted;
    counted.Retain();
    counted.Retain();
    counted.Release();
    EXPECT_EQ(counted.zeroCalls, 0);
    counted.Release();
    EXPECT_EQ(counted.zeroCalls, 1);
    // The count goes 2, 1, 0 and now -1. The hook belongs to reaching zero, so going below it must
    // not run it again.
    counted.Release();
    EXPECT_EQ(counted.zeroCalls, 1);
    EXPECT_EQ(counted.refCount(), -1);
}

}  // namespace
}  // namespace tovrane
