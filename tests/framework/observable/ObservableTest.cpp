/*
 * Checks three small sources of observed state: a value that reports its changes, facts about the
 * device, and the garbage collector's settings. The value tests record what the callback receives
 * and what the value holds at that moment. The device and collector tests first set the platform
 * layer's static state and then read it back through the framework classes. Because that state
 * outlives a test, it is set again at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/BindableValue.h"
#include "framework/observable/DeviceInfo.h"
#include "framework/observable/GCUtil.h"
#include "platform/engine/GarbageCollector.h"
#include "platform/engine/Log.h"
#include "platform/native/DeviceFacts.h"

namespace tovrane {
namespace {

// Each entry joins the callback's arguments with the value read back during the call, such as "1>2
// now 2". If the callback ran before the new value was stored, the entry would end in "now 1".
struct Notices {
    std::vector<std::string> seen;
    BindableValue<int>* value = nullptr;
    void Changed(const int& oldValue, const int& newValue) {
        seen.push_back(std::to_string(oldValue) + ">" + std::to_string(newValue) + " now " +
                       std::to_string(value->Value()));
    }
};

TEST(BindableValueTest, OnlyRealChangesNotifyAfterTheValueIsStored) {
    Notices notices;
    BindableValue<int> value(1, BindableValue<int>::Callback::Bind<&Notices::Changed>(&notices));
    // The callback needs notices and notices needs the value, so the pointer is filled in after
    // both exist. It must be set before the first notification, because Changed dereferences it.
    notices.value = &value;
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> seen;
    };
    // The steps run in order on one value, and each list is the whole history so far, not just
    // that step's entries. The silent step moves the value to 5 without an entry, and NotifyNow
    // then passes 5 as both old and new.
    const std::vector<Step> steps = {
        {"same value", [&] { value.SetValue(1); }, {}},
        {"new value", [&] { value.SetValue(2); }, {"1>2 now 2"}},
        {"silent", [&] { value.SetWithoutNotify(5); }, {"1>2 now 2"}},
        {"notify now", [&] { value.NotifyNow(); }, {"1>2 now 2", "5>5 now 5"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(notices.seen, step.seen) << step.what;
    }
    EXPECT_EQ(value.ToString(), "5");

    // With no callback bound, changing and notifying must still work.
    BindableValue<int> silent;
    silent.SetValue(3);
    silent.NotifyNow();
    EXPECT_EQ(silent.Value(), 3);
}

TEST(BindableValueTest, ReferenceValuesCompareByIdentityAndPrintNullWhenAbsent) {
    int calls = 0;
    auto callback = BindableValue<std::shared_ptr<std::string>>::Callback::FromLambda(
        [&](const std::shared_ptr<std::string>&, const std::shared_ptr<std::string>&) { ++calls; });
    BindableValue<std::shared_ptr<std::string>> value(nullptr, callback);
    EXPECT_EQ(value.ToString(), "null");
    // Null over null is no change, and neither is the same pointer set twice. Only the first
    // SetValue(text) raises the count to 1.
    value.SetValue(nullptr);
    EXPECT_EQ(calls, 0);
    auto text = std::make_shared<std::string>("hi");
    value.SetValue(text);
    value.SetValue(text);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value.ToString(), "hi");
    EXPECT_EQ(BindableValue<bool>(true).ToString(), "True");
}

class DeviceInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        native::DeviceFacts::Reset();
        native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

TEST_F(DeviceInfoTest, AddressesSkipEmptyOnesAndTheIdFallsBackToThePlatformId) {
    native::DeviceFacts::SetUniqueIdentifier("platform-id");
    EXPECT_EQ(DeviceInfo::GetDeviceId(), "platform-id");
    // The interface "lo" has no address and is left out. Each byte becomes two upper-case hex
    // digits with zeros kept, so ff 0 0 0 0 1 reads "FF0000000001". The device id then switches
    // from the platform id to the first address in the list.
    native::DeviceFacts::SetNetworkInterfaces({{"lo", {}}, {"en0", {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}},
                                              {"en1", {0xff, 0, 0, 0, 0, 1}}});
    EXPECT_EQ(DeviceInfo::GetMacAddresses(), (std::vector<std::string>{"0A1B2C3D4E5F", "FF0000000001"}));
    EXPECT_EQ(DeviceInfo::GetDeviceId(), "0A1B2C3D4E5F");
    EXPECT_EQ(DeviceInfo::GetIPAddress(), 0u);
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    EXPECT_EQ(DeviceInfo::GetReachability(), native::NetworkReachability::NotReachable);
}

TEST(GCUtilTest, ReadsTheCollectorAndLogsModeChanges) {
    engine::LogSink::Instance().SetCapture(true);
    engine::LogSink::Instance().Clear();
    engine::GarbageCollector::SetIncremental(false);
    engine::GarbageCollector::SetIncrementalTimeSliceNanoseconds(5000);
    EXPECT_FALSE(GCUtil::IsIncremental());
    EXPECT_EQ(GCUtil::GetIncrementalTimeSlice(), 5000u);
    engine::GarbageCollector::SetMode(engine::GCMode::Manual);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[GCUtil]GCModeChanged: Manual"));
    // The checks above do not stop the test on failure, so these lines still run and leave the
    // collector enabled and incremental, with a slice of 3,000,000 ns.
    engine::GarbageCollector::SetMode(engine::GCMode::Enabled);
    engine::GarbageCollector::SetIncremental(true);
    engine::GarbageCollector::SetIncrementalTimeSliceNanoseconds(3'000'000);
    engine::LogSink::Instance().SetCapture(false);
}

}  // namespace
}  // namespace tovrane
