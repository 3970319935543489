#include "channel/core/CrashReport.h"

#include <gtest/gtest.h>

#include "channel/core/AndroidChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/ChannelInit.h"
#include "net/scene/MainScenePort.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "platform/native/CrashReportSdk.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/SimulatedAndroidApp.h"
#include "platform/native/RuntimePlatform.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::channel::test {
namespace {

class CrashReportTest : public tovrane::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = {AppConfig::CrashAppIdAndroid, AppConfig::NativeTag, AppSetting::AndroidPlayerClass};
        AppConfig::NativeTag = "tovrane";
        AppSetting::AndroidPlayerClass = AndroidChannel::kEnginePlayerClass;
    }
    void TearDown() override {
        AppConfig::CrashAppIdAndroid = saved_[0];
        AppConfig::NativeTag = saved_[1];
        AppSetting::AndroidPlayerClass = saved_[2];
        native::NativeBridge::Instance().Reset();
        native::RuntimePlatform::Reset();
        native::CrashReportSdk::Reset();
        EngineFixture::TearDown();
    }

private:
    std::vector<std::string> saved_;
};

TEST_F(CrashReportTest, AnUnusableIdOrADesktopRunLeavesTheSdkUntouched) {
    struct Case {
        native::Platform platform;
        const char* android;
        const char* ios;
    } cases[] = {
        {native::Platform::Android, "", "ios-ok"},
        {native::Platform::Android, "NoCrashAppId", "ios-ok"},
        {native::Platform::Android, "abcNo", "ios-ok"},
        {native::Platform::IPhone, "android-ok", ""},
        {native::Platform::IPhone, "android-ok", "No"},
        {native::Platform::Desktop, "android-ok", "ios-ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.android) + "/" + c.ios);
        native::RuntimePlatform::Set(c.platform);
        CrashReport::Config("en", "1.0", "device-7");
        CrashReport::Init(c.android, c.ios);
        EXPECT_FALSE(native::CrashReportSdk::State().touched);
    }
}

TEST_F(CrashReportTest, AValidIdStartsTheSdkWithTheStoredTagsAndKeepsTheUserOutOfTheLog) {
    struct Case {
        native::Platform platform;
        const char* expected;
    } cases[] = {{native::Platform::Android, "android-ok"}, {native::Platform::IPhone, "ios-ok"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        native::CrashReportSdk::Reset();
        native::RuntimePlatform::Set(c.platform);
        CrashReport::Config("debug_en", "1.2.3", "device-7");
        CrashReport::Init("android-ok", "ios-ok");
        const auto s = native::CrashReportSdk::State();
        EXPECT_FALSE(s.consoleLog);
        EXPECT_EQ(s.channel, "debug_en");
        EXPECT_EQ(s.version, "1.2.3");
        EXPECT_EQ(s.user, "device-7");
        EXPECT_EQ(s.startDelayMs, 0);
        EXPECT_EQ(s.reportLevel, 5);  // errors: the sixth of seven levels
        EXPECT_FALSE(s.extraFlag);
        EXPECT_FALSE(s.hasLogCallback);
        EXPECT_TRUE(s.started);
        EXPECT_EQ(s.appId, c.expected);
        EXPECT_TRUE(s.uncaughtHandler);
        EXPECT_EQ(s.userId, "device-7");
        EXPECT_EQ(s.sceneTag, 3450);
        EXPECT_EQ(CrashReport::AndroidAppId(), "android-ok");
        EXPECT_EQ(CrashReport::IosAppId(), "ios-ok");
        EXPECT_TRUE(LogContains(c.expected));
        EXPECT_FALSE(LogContains("device-7"));
    }
}

TEST_F(CrashReportTest, TheMainSceneTagsReportsFromTheCurrentChannel) {
    AppConfig::CrashAppIdAndroid = "android-ok";
    native::RuntimePlatform::Set(native::Platform::Android);
    native::SimulatedAndroidApp app(AndroidChannel::kEnginePlayerClass, AppConfig::NativeTag, true);
    app.Profile().debug = true;
    app.Profile().lang = "en";
    app.Profile().ver = "2.0";
    app.Profile().aid = "device-7";
    Channel::Init(std::make_shared<AndroidChannel>());
    // The main scene reaches it through its port, which the channel's start-up fills.
    RegisterChannelInit();
    Port<MainScenePort>::Get().InitCrashReport();
    const auto s = native::CrashReportSdk::State();
    EXPECT_EQ(s.channel, "debug_en");
    EXPECT_EQ(s.version, "2.0");
    EXPECT_EQ(s.userId, "device-7");
    EXPECT_EQ(s.appId, "android-ok");
    Channel::Dispose();
}

}  // namespace
}  // namespace tovrane::channel::test
