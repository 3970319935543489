#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

#include "platform/engine/Delegate.h"

namespace tovrane {
namespace {

struct Counter {
    int total = 0;
    void Add(int v) { total += v; }
    void Sub(int v) { total -= v; }
    int Times(int v) const { return total * v; }
};

int g_freeTotal = 0;
void FreeAdd(int v) { g_freeTotal += v; }
void FreeOther(int) {}

using IntDelegate = Delegate<void(int)>;

TEST(DelegateTest, SameMethodOnSameReceiverIsEqualHoweverOftenBound) {
    Counter a;
    Counter b;
    auto first = IntDelegate::Bind<&Counter::Add>(&a);
    auto again = IntDelegate::Bind<&Counter::Add>(&a);
    EXPECT_EQ(first, again);
    EXPECT_EQ(std::hash<IntDelegate>{}(first), std::hash<IntDelegate>{}(again));
    EXPECT_NE(first, IntDelegate::Bind<&Counter::Add>(&b));
    EXPECT_NE(first, IntDelegate::Bind<&Counter::Sub>(&a));
    EXPECT_EQ(first.Receiver(), &a);
    first(3);
    again(4);
    EXPECT_EQ(a.total, 7);
}

TEST(DelegateTest, FreeFunctionsCompareByFunction) {
    auto f = IntDelegate::Bind<&FreeAdd>();
    EXPECT_EQ(f, IntDelegate::Bind<&FreeAdd>());
    EXPECT_NE(f, IntDelegate::Bind<&FreeOther>());
    EXPECT_EQ(f.Receiver(), nullptr);
    g_freeTotal = 0;
    f(5);
    EXPECT_EQ(g_freeTotal, 5);
}

TEST(DelegateTest, LambdaIsEqualOnlyToItsCopies) {
    int seen = 0;
    auto body = [&seen](int v) { seen += v; };
    auto first = IntDelegate::FromLambda(body);
    auto second = IntDelegate::FromLambda(body);
    auto copy = first;
    EXPECT_NE(first, second);
    EXPECT_EQ(first, copy);
    copy(2);
    EXPECT_EQ(seen, 2);
}

TEST(DelegateTest, ConstMethodsReturnValuesAndEmptyDelegates) {
    Counter c;
    c.total = 3;
    const Counter& view = c;
    auto times = Delegate<int(int)>::Bind<&Counter::Times>(&view);
    EXPECT_EQ(times(2), 6);

    IntDelegate empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(times);
    EXPECT_EQ(empty, IntDelegate{});
    EXPECT_THROW(empty(1), std::bad_function_call);
}

TEST(DelegateTest, WorksAsHashSetKey) {
    Counter a;
    std::unordered_set<IntDelegate> set;
    set.insert(IntDelegate::Bind<&Counter::Add>(&a));
    set.insert(IntDelegate::Bind<&Counter::Add>(&a));
    set.insert(IntDelegate::Bind<&Counter::Sub>(&a));
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(IntDelegate::Bind<&Counter::Sub>(&a)), 1u);
}

TEST(DelegateTest, ReferenceParametersPassThrough) {
    std::string out;
    auto append = Delegate<void(std::string&, const std::string&)>::FromLambda(
        [](std::string& target, const std::string& text) { target += text; });
    append(out, "ab");
    append(out, "c");
    EXPECT_EQ(out, "abc");
}

}  // namespace
}  // namespace tovrane

namespace tovrane {
namespace {

struct Left {
    virtual ~Left() = default;
    int left = 0;
};
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
    void OnHeard(int v) { heard += v; }
};
// Listener is not the first base, so a Listener* and a Derived* to one object differ in address.
struct Derived : Left, Listener {
    void Own(int) {}
};

TEST(DelegateTest, BoundThroughABaseOrADerivedPointerToOneObjectIsEqual) {
    Derived object;
    Listener* asBase = &object;
    ASSERT_NE(static_cast<const void*>(asBase), static_cast<const void*>(&object));
    auto viaDerived = IntDelegate::Bind<&Derived::OnHeard>(&object);
    auto viaBase = IntDelegate::Bind<&Listener::OnHeard>(asBase);
    EXPECT_EQ(viaDerived, viaBase);
    EXPECT_EQ(std::hash<IntDelegate>{}(viaDerived), std::hash<IntDelegate>{}(viaBase));
    EXPECT_EQ(viaDerived.Receiver(), static_cast<const void*>(&object));
    EXPECT_TRUE(viaBase.IsBoundTo(&object));
    EXPECT_TRUE(viaBase.IsBoundTo(asBase));
    EXPECT_FALSE(viaBase.IsBoundTo(static_cast<Left*>(nullptr)));
    viaBase(2);
    EXPECT_EQ(object.heard, 2);
    // Another method of the same object stays a different listener.
    EXPECT_NE(viaDerived, IntDelegate::Bind<&Derived::Own>(&object));
}

TEST(DelegateTest, ALambdaKeepsItsCallableAliveAndIsBoundToNoReceiver) {
    auto counter = std::make_shared<int>(0);
    IntDelegate kept;
    {
        auto made = IntDelegate::FromLambda([counter](int v) { *counter += v; });
        kept = made;
    }
    kept(3);
    EXPECT_EQ(*counter, 3);
    EXPECT_FALSE(kept.IsBoundTo(kept.Receiver() ? static_cast<const int*>(kept.Receiver()) : nullptr));
}

}  // namespace
}  // namespace tovrane
