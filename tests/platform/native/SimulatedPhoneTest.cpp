/*
 * Exercises the simulated phone through the calls that game code would make on the NativeBridge. A
 * SimulatedAndroidApp defines its methods and static fields there while it lives; a call may post
 * callbacks, which wait in the NativeMessenger until Deliver runs the registered handlers. The
 * fixture's handlers write each callback to received as "method:text". Bridge, messenger, platform
 * and crash SDK state is static and shared, so it has to be reset between tests.
 */
#include "platform/native/SimulatedAndroidApp.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/native/CrashReportSdk.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeMessenger.h"
#include "platform/native/RuntimePlatform.h"

namespace tovrane::native {
namespace {

constexpr const char* kPlayer = "com.test.Player";

class SimulatedPhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge.Reset();
        NativeMessenger::Instance().Reset();
        // The lambda copies the pointer, which stays valid because it points to a string literal.
        // It also captures this, so the messenger must drop the handlers in TearDown, before the
        // fixture goes.
        for (const char* method : {"onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed"})
            NativeMessenger::Instance().Register("[Channel]", method, [this, method](const std::string& text) {
                received.push_back(std::string(method) + ":" + text);
            });
    }
    void TearDown() override {
        bridge.Reset();
        NativeMessenger::Instance().Reset();
        RuntimePlatform::Reset();
        CrashReportSdk::Reset();
    }

    NativeBridge& bridge = NativeBridge::Instance();
    std::vector<std::string> received;
};

// The C++ type of each argument decides its kind, with no conversion: 20 as int64 passes where 20
// as int32 throws, and 5.0 is not taken for an int32. One argument too few or too many throws as
// well.
TEST_F(SimulatedPhoneTest, ASignatureRefusesOtherWidthsKindsAndCounts) {
    bridge.Define(kPlayer, "vibrate", Signature{ArgKind::Int64, ArgKind::Int32}, [](const NativeArgs&) { return NativeAnswer{}; });
    EXPECT_NO_THROW(bridge.CallStatic(kPlayer, "vibrate", std::int64_t{20}, std::int32_t{5}));
    EXPECT_THROW(bridge.CallStatic(kPlayer, "vibrate", std::int32_t{20}, std::int32_t{5}), NativeError);
    EXPECT_THROW(bridge.CallStatic(kPlayer, "vibrate", std::int64_t{20}, 5.0), NativeError);
    EXPECT_THROW(bridge.CallStatic(kPlayer, "vibrate", std::int64_t{20}), NativeError);
    EXPECT_THROW(bridge.CallStatic(kPlayer, "vibrate", std::int64_t{20}, std::int32_t{5}, "x"), NativeError);
}

TEST_F(SimulatedPhoneTest, StaticFieldsNameTheObjectsWhoseMethodsAreCalled) {
    EXPECT_FALSE(bridge.GetStaticField(kPlayer, "currentActivity"));
    {
        // With true, the app is reached through currentActivity on the player class, which has no
        // Instance and no "init". With false, as for custom below, the plugin class names its
        // object in Instance and "init" exists.
        SimulatedAndroidApp app(kPlayer, "tovrane", true);
        EXPECT_EQ(bridge.GetStaticField(kPlayer, "currentActivity"), app.ObjectName());
        EXPECT_FALSE(bridge.GetStaticField(kPlayer, "Instance"));
        EXPECT_FALSE(bridge.IsDefined(app.ObjectName(), "init"));
        // Changed after construction on purpose: the methods read the profile when called, so a
        // test can alter the phone at any time.
        app.Profile().lang = "zh_CN";
        app.Profile().sdkInt = 21;
        EXPECT_EQ(bridge.CallStatic<std::string>(app.ObjectName(), "tovrane_lang"), "zh_CN");
        EXPECT_EQ(bridge.CallStatic<std::int32_t>(app.ObjectName(), "tovrane_sdk_int"), 21);
        // The method answers a string; asking for it as bool throws and does not convert.
        EXPECT_THROW(bridge.CallStatic<bool>(app.ObjectName(), "tovrane_lang"), NativeError);
    }
    SimulatedAndroidApp custom("com.test.Plugin", "tovrane", false);
    EXPECT_EQ(bridge.GetStaticField("com.test.Plugin", "Instance"), custom.ObjectName());
    EXPECT_TRUE(bridge.IsDefined(custom.ObjectName(), "init"));
}

TEST_F(SimulatedPhoneTest, AShownVideoPostsItsCallbacksAsScripted) {
    SimulatedAndroidApp app(kPlayer, "tovrane", true);
    const std::string object = app.ObjectName();
    struct Case {
        const char* name;
        void (*script)(SimulatedAndroidApp&);
        std::vector<std::string> expected;
    } cases[] = {
        {"plain", [](SimulatedAndroidApp&) {}, {"onVideoAdOpen:k", "onVideoAdRewarded:k", "onVideoAdClosed:k"}},
        {"no reward", [](SimulatedAndroidApp& a) { a.Omit("onVideoAdRewarded"); }, {"onVideoAdOpen:k", "onVideoAdClosed:k"}},
        // Still without the reward: the scripts add up.
        {"worker", [](SimulatedAndroidApp& a) { a.SetWorkerThread(true); }, {"onVideoAdOpen:k", "onVideoAdClosed:k"}},
    };
    // All cases share one app and only received is cleared, so the omission made by the second
    // case still holds in the third.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        c.script(app);
        bridge.CallStatic(object, "tovrane_showVideoAd", "k");
        // Nothing reaches received during CallStatic; Deliver runs the waiting callbacks and
        // returns how many there were.
        EXPECT_EQ(NativeMessenger::Instance().Deliver(), c.expected.size());
        EXPECT_EQ(received, c.expected);
    }
}

TEST_F(SimulatedPhoneTest, DelayedCallbacksWaitForFlushAndAFailureThrows) {
    SimulatedAndroidApp app(kPlayer, "tovrane", true);
    app.SetDelayed(true);
    bridge.CallStatic(app.ObjectName(), "tovrane_showVideoAd", "k");
    // Delayed callbacks are still inside the app, so the messenger has none. Flush moves the three
    // over, and a second Deliver is needed to run them.
    EXPECT_EQ(NativeMessenger::Instance().Deliver(), 0u);
    EXPECT_EQ(app.Flush(), 3u);
    EXPECT_EQ(NativeMessenger::Instance().Deliver(), 3u);

    // The method is named here without the "tovrane_" prefix that the call carries.
    app.Fail("showVideoAd", "no fill");
    try {
        bridge.CallStatic(app.ObjectName(), "tovrane_showVideoAd", "k");
        ADD_FAILURE() << "no throw";
    } catch (const NativeError& e) {
        EXPECT_NE(std::string(e.what()).find("no fill"), std::string::npos);
    }
    // Delay is still on, so callbacks from the failed call would show up here; 0 means it
    // scheduled none.
    EXPECT_EQ(app.Flush(), 0u);
}

TEST_F(SimulatedPhoneTest, TheAnalyticsClassRecordsItsCallsWithTheirWidths) {
    SimulatedAndroidApp app(kPlayer, "tovrane", true);
    bridge.CallStatic(SimulatedAndroidApp::kEventsClass, "logAd", "s", "t", "i", "n", "e", 0.25);
    EXPECT_THROW(bridge.CallStatic(SimulatedAndroidApp::kEventsClass, "logUserEvent", "e", std::int64_t{1}), NativeError);
    EXPECT_EQ(bridge.CallCount(SimulatedAndroidApp::kEventsClass, "logAd"), 1u);
    // The call recorded first is logAd, and its last argument is still the double 0.25.
    EXPECT_EQ(bridge.Calls().front().args.back(), NativeArg(0.25));
}

TEST_F(SimulatedPhoneTest, ThePlatformIsTheDesktopUntilSetAndTheCrashSdkStartsUntouched) {
    EXPECT_EQ(RuntimePlatform::Current(), Platform::Desktop);
    RuntimePlatform::Set(Platform::Android);
    EXPECT_TRUE(RuntimePlatform::IsAndroid());
    RuntimePlatform::Reset();
    EXPECT_FALSE(RuntimePlatform::IsAndroid());
    // State is static: this holds only because TearDown resets the SDK after each test. A single
    // setter call is enough to mark it touched.
    EXPECT_FALSE(CrashReportSdk::State().touched);
    CrashReportSdk::SetSceneTag(1);
    EXPECT_TRUE(CrashReportSdk::State().touched);
}

}  // namespace
}  // namespace tovrane::native
