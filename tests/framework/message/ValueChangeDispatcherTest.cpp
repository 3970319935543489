/*
 * Follows one field change through the two notices it causes: a typed one with the old and new
 * value, then an untyped one for the same key. A small store plays the sender and fills the record
 * its dispatcher keeps. Listeners receive that record by reference, so a nested change of the same
 * value type alters what they are looking at. The dispatchers are process-wide and are emptied
 * after each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ValueChangeDispatcher.h"

namespace tovrane {
namespace {

// The setter protocol every store follows, for a store of two 32-bit fields.
struct TinyStore {
    int coin = 3;
    int gems = 0;

    void SetField(int& field, const std::string& key, int value) {
        // An equal value leaves the record untouched and sends neither notice.
        if (field == value) return;
        auto& dispatcher = ValueChangeDispatcher<int>::Instance();
        // Must be read before the field is overwritten below.
        dispatcher.changeRecord().oldValue = field;
        dispatcher.changeRecord().newValue = value;
        // Assigned ahead of both notices, so a listener that reads the store finds the new value.
        field = value;
        dispatcher.Dispatch(key, dispatcher.changeRecord());
        DataChangeDispatcher::Instance().Dispatch(key);
    }
};

using IntChange = ValueChangeDispatcher<int>::Listener;

class ValueChangeDispatcherTest : public ::testing::Test {
protected:
    // The dispatchers outlive the fixture, while the listeners refer to its members and to locals
    // of the test. Left registered, they would be called with those gone.
    void TearDown() override {
        ValueChangeDispatcher<int>::Instance().Clear();
        ValueChangeDispatcher<std::int64_t>::Instance().Clear();
        DataChangeDispatcher::Instance().Clear();
    }
    TinyStore store;
    std::vector<std::string> calls;
};

TEST_F(ValueChangeDispatcherTest, ChangeIsAnnouncedWithOldAndNewThenAsDataChange) {
    ValueChangeDispatcher<int>::Instance().AddListener(
        "Preferences_coin", IntChange::FromLambda([&](const ValueChange<int>& c) {
            calls.push_back("value " + std::to_string(c.oldValue) + "->" + std::to_string(c.newValue));
        }));
    DataChangeDispatcher::Instance().AddListener(
        "Preferences_coin", DataChangeDispatcher::Listener::FromLambda([&](const std::any& p) {
            // The store sends the key alone, so the std::any arrives empty.
            calls.push_back(p.has_value() ? "data with payload" : "data");
        }));
    store.SetField(store.coin, "Preferences_coin", 5);
    store.SetField(store.coin, "Preferences_coin", 5);  // same value: no notice
    EXPECT_EQ(calls, (std::vector<std::string>{"value 3->5", "data"}));
}

TEST_F(ValueChangeDispatcherTest, RecordIsSharedAcrossChangesOfOneType) {
    const ValueChange<int>* kept = nullptr;
    std::vector<int> seenByLater;
    auto& dispatcher = ValueChangeDispatcher<int>::Instance();
    dispatcher.AddListener("Preferences_coin", IntChange::FromLambda([&](const ValueChange<int>& c) {
                               kept = &c;
                               // Runs while the coin notice is still going round: the record
                               // changes from 3->5 to 0->9 before the second listener is called. A
                               // listener that needs its values after such a call must copy them
                               // first.
                               store.SetField(store.gems, "Preferences_gems",
                                              9);  // overwrites the shared record
                           }));
    dispatcher.AddListener("Preferences_coin", IntChange::FromLambda([&](const ValueChange<int>& c) {
                               seenByLater.push_back(c.newValue);
                           }));
    store.SetField(store.coin, "Preferences_coin", 5);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept, &dispatcher.changeRecord());
    EXPECT_EQ(kept->oldValue, 0);
    EXPECT_EQ(kept->newValue, 9);
    // The second listener was called for coin becoming 5 but reads the 9 meant for gems.
    EXPECT_EQ(seenByLater, (std::vector<int>{9}));
}

TEST_F(ValueChangeDispatcherTest, EachValueTypeHasItsOwnDispatcher) {
    bool heard = false;
    ValueChangeDispatcher<int>::Instance().AddListener(
        "GameData_data_ver", IntChange::FromLambda([&](const ValueChange<int>&) { heard = true; }));
    auto& wide = ValueChangeDispatcher<std::int64_t>::Instance();
    wide.changeRecord() = ValueChange<std::int64_t>(1, 2);
    // The key is the one the int listener registered under; the value type alone keeps the two
    // apart.
    wide.Dispatch("GameData_data_ver", wide.changeRecord());
    auto& property = PropertyChangeDispatcher<std::int64_t>::Instance();
    property.Dispatch("GameData_data_ver", property.changeRecord());
    EXPECT_FALSE(heard);
    // Even for one value type, value and property changes keep separate records, so neither
    // overwrites the other.
    EXPECT_NE(static_cast<const void*>(&wide.changeRecord()),
              static_cast<const void*>(&property.changeRecord()));
}

}  // namespace
}  // namespace tovrane
