#include "channel/core/CoreSDK.h"

#include <gtest/gtest.h>

#include "platform/native/iOSApi.h"
#include "tests/channel/core/AndroidFixture.h"

namespace tovrane::channel::test {
namespace {

using native::NativeArgs;
using S = std::string;

class CoreSDKTest : public AndroidFixture {
protected:
    void TearDown() override {
        CoreSDK::Dispose();
        AndroidFixture::TearDown();
    }
};

struct Row {
    const char* method;
    NativeArgs args;
    void (*run)(BaseCoreSDK&);
    const char* line;  // after the class tag
};

const Row kRows[] = {
    {"onLoginSuccess", {S("u1"), S("wss://h")}, [](BaseCoreSDK& s) { s.OnLoginSuccess("u1", "wss://h"); }, "onLoginSuccess"},
    {"logAd", {S("halvenor"), S("video"), S("ad-id-7"), S("shop"), S("impression"), 0.5},
     [](BaseCoreSDK& s) { s.LogAd("halvenor", "video", "ad-id-7", "shop", "impression", 0.5); },
     "logAd sdk:halvenor type:video name:shop eventname:impression revenue:0.5"},
    {"logUserEvent", {S("e"), std::int32_t{1}}, [](BaseCoreSDK& s) { s.LogUserEvent("e", 1); }, "logUserEvent e:e times:1"},
    {"logUserStatus", {S("n"), S("v")}, [](BaseCoreSDK& s) { s.LogUserStatus("n", "v"); }, "logUserStatus name:n value:v"},
    {"logNormal", {S("zerarozi_loss"), S("lc_watchad_jump")},
     [](BaseCoreSDK& s) { s.LogNormal("zerarozi_loss", "lc_watchad_jump"); },
     "logNormal name:zerarozi_loss value:lc_watchad_jump"},
    {"logNormalForJson", {S("n"), S("{\"a\":1}")}, [](BaseCoreSDK& s) { s.LogNormalForJson("n", "{\"a\":1}"); },
     "logNormalForJson name:n mapJsonStr:{\"a\":1}"},
};

TEST_F(CoreSDKTest, InitWithoutAnSdkMakesTheAndroidOneWhichCallsInitOnThePhone) {
    native::RuntimePlatform::Set(native::Platform::Android);
    app_ = std::make_unique<native::SimulatedAndroidApp>(AppSetting::AndroidPlayerClass, "tovrane", true);
    CoreSDK::Init(nullptr);
    EXPECT_TRUE(LogContains("[CoreSDK]Init"));
    EXPECT_EQ(CoreSDK::Name(), "Android");
    EXPECT_EQ(native::NativeBridge::Instance().CallCount(AndroidCoreSDK::kClassName, "init"), 1u);
}

TEST_F(CoreSDKTest, EachRecordGoesToTheAndroidClassThenToTheLogWithoutTheAdId) {
    native::RuntimePlatform::Set(native::Platform::Android);
    app_ = std::make_unique<native::SimulatedAndroidApp>(AppSetting::AndroidPlayerClass, "tovrane", true);
    CoreSDK::Init(nullptr);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.method);
        native::NativeBridge::Instance().ClearCalls();
        engine::LogSink::Instance().Clear();
        row.run(*CoreSDK::Current());
        const auto calls = native::NativeBridge::Instance().Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, AndroidCoreSDK::kClassName);
        EXPECT_EQ(calls[0].method, row.method);
        EXPECT_EQ(calls[0].args, row.args);
        EXPECT_TRUE(LogContains(std::string("[AndroidCoreSDK]") + row.line));
        EXPECT_FALSE(LogContains("ad-id-7"));
        EXPECT_FALSE(LogContains("CallVoidStaticApi"));
    }
}

TEST_F(CoreSDKTest, AFailedCallIsLoggedAndTheLineStillWritten) {
    CoreSDK::Init(nullptr);  // off Android: no class
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.method);
        engine::LogSink::Instance().Clear();
        row.run(*CoreSDK::Current());
        EXPECT_TRUE(LogContains("[AndroidCoreSDK]CallVoidStaticApi Exception: "));
        EXPECT_TRUE(LogContains(std::string("[AndroidCoreSDK]") + row.line));
    }
}

TEST_F(CoreSDKTest, TheBaseAndIOSSdksWriteTheirOwnTags) {
    BaseCoreSDK base;
    base.Init();
    EXPECT_EQ(base.SDKName(), "Base");
    iOSCoreSDK ios;
    ios.Init();
    EXPECT_EQ(ios.SDKName(), "iOS");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.method);
        engine::LogSink::Instance().Clear();
        row.run(base);
        EXPECT_TRUE(LogContains(std::string("[BaseCoreSDK]") + row.line));
        // The iOS functions are placeholders here: the failure is logged, the line still written.
        row.run(ios);
        EXPECT_TRUE(LogContains(std::string("[iOSCoreSDK]") + row.line));
        EXPECT_TRUE(LogContains("not implemented: iOSCoreSDKApi."));
    }
    // Scripted on an iPhone, the function gets the call.
    native::NativeBridge::Instance().Define(native::iOSCoreSDKApi::kClass, "logAd",
                                            [](const NativeArgs&) { return native::NativeAnswer{}; });
    ios.LogAd("s", "t", "id", "n", "click", 1.0);
    EXPECT_EQ(native::NativeBridge::Instance().CallCount(native::iOSCoreSDKApi::kClass, "logAd"), 1u);
}

}  // namespace
}  // namespace tovrane::channel::test
