/*
 * Runs the launch set-up against environment variables chosen by the tests and checks what arrives
 * in the static configuration classes. The fixture puts a test key, a test vector and three local
 * addresses into the environment; tests adjust these, call the set-up or a getter, and read the
 * result. The environment and the statics belong to the whole process, so the fixture and the
 * on/off helper undo what they set. Log lines are captured as well, because a bad value has to be
 * reported without its secret text. The switch table at the end needs none of this and compares
 * built-in flags with expected ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppConfigSetup.h"
#include "framework/launch/AppConst.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/BuildStamp.h"
#include "framework/launch/Settings.h"
#include "framework/launch/SwitchConfig.h"
#include "framework/util/AesUtil.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using engine::LogSink;

// The tests' own cipher key and vector; never the build's.
constexpr const char* kTestKey = "TestKey-0123456!";
constexpr const char* kTestIv = "TestIv--6543210!";

// One row of an on/off table. The result and the log flag are separate because a bad text still
// yields a value: {"maybe", true, true} means that the setting keeps its default of on and that a
// fault line is written.
struct OnOffCase {
    const char* value;  // null: not set
    bool on;
    bool logged;
};

// Each value of the environment variable through the whole set-up, then the variable unset and the
// set-up run once more.
template <std::size_t N>
void ExpectOnOffSetting(const char* variable, const char* faultLine, const OnOffCase (&cases)[N],
                        bool (*read)()) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // Cleared for each row; a fault line left by an earlier row would otherwise satisfy
        // Contains for this one.
        LogSink::Instance().Clear();
        if (c.value) {
            ::setenv(variable, c.value, 1);
        } else {
            ::unsetenv(variable);
        }
        // The variable must be in place before this call, because read looks at a static that the
        // set-up fills, not at the environment.
        AppConfigSetup::Apply();
        EXPECT_EQ(read(), c.on);
        EXPECT_EQ(LogSink::Instance().Contains(faultLine), c.logged);
    }
    ::unsetenv(variable);
    // With the variable gone, this run writes the default back into the static. Both callers check
    // that default right after the helper returns.
    AppConfigSetup::Apply();
}

class AppConfigSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
        ::setenv("TOVRANE_AES_KEY", kTestKey, 1);
        ::setenv("TOVRANE_AES_IV", kTestIv, 1);
        ::setenv("TOVRANE_WSS_URLS", "wss://127.0.0.1:1,wss://127.0.0.1:2,wss://127.0.0.1:3", 1);
    }
    void TearDown() override {
        for (const char* name : {"TOVRANE_AES_KEY", "TOVRANE_AES_IV", "TOVRANE_WSS_URLS", "TOVRANE_CRASH_APP_ID_IOS"}) {
            ::unsetenv(name);
        }
        AppConst::Channels.clear();
        // The hook set by a test captures a local of that test by reference, so it must not be run
        // once the test has ended.
        AppConst::BeforeEnableHook = nullptr;
        LogSink::Instance().Clear();
    }
};

// Adds nothing to the interface: the test needs only an object whose pointer it can recognise
// after the copy.
struct FakeChannel : IAppChannel {};

TEST_F(AppConfigSetupTest, ApplyCopiesEveryConstant) {
    auto channel = std::make_shared<FakeChannel>();
    AppConst::Channels = {channel};
    int hookRuns = 0;
    AppConst::BeforeEnableHook = [&] { ++hookRuns; };
    ::setenv("TOVRANE_CRASH_APP_ID_IOS", "NoIosId", 1);

    // The channel, the hook and the iOS id are set above this call because the set-up copies the
    // values it finds at that moment.
    AppConfigSetup::Apply();

    EXPECT_EQ(AppConfig::GameName, "tovrane");
    EXPECT_EQ(AppConfig::PackageId, "com.ostravane.tovrane");
    EXPECT_EQ(AppConfig::AesKey, kTestKey);
    EXPECT_EQ(AppConfig::AesIv, kTestIv);
    EXPECT_EQ(AppConfig::WssUrls,
              (std::vector<std::string>{"wss://127.0.0.1:1", "wss://127.0.0.1:2", "wss://127.0.0.1:3"}));
    EXPECT_EQ(AppConfig::NativeTag, "tovrane");
    EXPECT_EQ(AppConfig::CrashAppIdAndroid, AppConst::CrashAppIdAndroid());
    EXPECT_NE(AppConfig::CrashAppIdAndroid.find("No"), std::string::npos);
    EXPECT_EQ(AppConfig::CrashAppIdIos, "NoIosId");
    EXPECT_FALSE(AppConfig::IsWeakNetworkEnabled);
    EXPECT_TRUE(AppConfig::ReadNativeBuildType);
    ASSERT_EQ(AppConfig::Channels.size(), 1u);
    // Compares pointers, so the configuration has to share the very channel object that was put
    // into the source list.
    EXPECT_EQ(AppConfig::Channels[0], channel);
    ASSERT_TRUE(AppConfig::BeforeEnableHook);
    AppConfig::BeforeEnableHook();
    // Exactly one run also shows that the set-up copied the hook without calling it; a call from
    // there would make this 2.
    EXPECT_EQ(hookRuns, 1);
    // Hooks that were not set stay empty, so code that runs them has to test them first.
    EXPECT_FALSE(AppConfig::AfterRegisterHook);
    EXPECT_FALSE(AppConfig::SceneShownHook);

    EXPECT_EQ(AppSetting::PackageId, AppConfig::PackageId);
    EXPECT_EQ(AesUtil::Key, kTestKey);
    EXPECT_EQ(AesUtil::Iv, kTestIv);
    EXPECT_FALSE(LogSink::Instance().Contains(kTestKey));
}

TEST_F(AppConfigSetupTest, BuildValuesStandWithoutSettings) {
    for (const char* name : {"TOVRANE_AES_KEY", "TOVRANE_AES_IV", "TOVRANE_WSS_URLS"}) ::unsetenv(name);
    // Values loaded from a settings file would rank above the built-in ones, so they are dropped
    // along with the variables.
    Settings::Clear();
    EXPECT_EQ(AppConst::AesKey().size(), 16u);
    EXPECT_EQ(AppConst::AesIv().size(), 16u);
    auto urls = AppConst::WssUrls();
    ASSERT_EQ(urls.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (const auto& url : urls) EXPECT_EQ(url.rfind("wss://", 0), 0u) << url;
}

TEST_F(AppConfigSetupTest, KeyOfTheWrongLengthFallsBackWithoutLoggingIt) {
    std::string builtIn;
    {
        ::unsetenv("TOVRANE_AES_KEY");
        // Read while the variable is unset, so the test can compare with the built-in key without
        // having it written here.
        builtIn = AppConst::AesKey();
    }
    ::setenv("TOVRANE_AES_KEY", "short-secret", 1);
    EXPECT_EQ(AppConst::AesKey(), builtIn);
    // The message gives the length alone: "short-secret" has 12 characters, and the next check
    // makes sure that the text itself stays out of the log.
    EXPECT_TRUE(LogSink::Instance().Contains("[AppConst]AES_KEY is 12 bytes, not 16"));
    EXPECT_FALSE(LogSink::Instance().Contains("short-secret"));
}

TEST_F(AppConfigSetupTest, WeakNetworkIsASettingOffByDefault) {
    // Unset, empty and "maybe" all end as off, but only "maybe" is reported. An empty text
    // therefore does not count as a fault.
    const OnOffCase cases[] = {{nullptr, false, false}, {"1", true, false},  {"true", true, false}, {"ON", true, false},
                               {"yes", true, false},    {"0", false, false}, {"off", false, false}, {"", false, false},
                               {"maybe", false, true}};
    ExpectOnOffSetting("TOVRANE_WEAK_NETWORK", "[AppConst]WEAK_NETWORK is no on/off value", cases,
                       [] { return AppConfig::IsWeakNetworkEnabled; });
    EXPECT_FALSE(AppConfig::IsWeakNetworkEnabled);
}

TEST_F(AppConfigSetupTest, DebugChannelIsASettingOnByDefault) {
    // The default is on here, so "maybe" shows that an unreadable text falls back to the default
    // of its setting and not simply to off.
    const OnOffCase cases[] = {{nullptr, true, false}, {"0", false, false}, {"OFF", false, false},
                               {"no", false, false},   {"1", true, false},  {"maybe", true, true}};
    ExpectOnOffSetting("TOVRANE_DEBUG_CHANNEL", "[AppConst]DEBUG_CHANNEL is no on/off value", cases,
                       [] { return AppSetting::IsDebugChannel; });
    EXPECT_TRUE(AppSetting::IsDebugChannel);
}

// One stamp feeds two settings, so both must hold the same 14 digits after a single call.
TEST_F(AppConfigSetupTest, BuildStampBecomesStampAndConfigVersion) {
    BuildStamp::Apply();
    EXPECT_EQ(AppSetting::BuildStamp, "20210720145226");
    EXPECT_EQ(AppSetting::ConfigVersion, "20210720145226");
}

TEST(SwitchConfigTest, SwitchesAsBuilt) {
    struct Switch {
        const char* name;
        bool value;
        bool expected;
    };
    const Switch table[] = {
        {"EnableActivity", SwitchConfig::EnableActivity, true},
        {"EnableBasicInfo", SwitchConfig::EnableBasicInfo, false},
        {"EnableBroadcast", SwitchConfig::EnableBroadcast, true},
        {"EnableCheckIn", SwitchConfig::EnableCheckIn, false},
        {"EnableCongratulation", SwitchConfig::EnableCongratulation, false},
        {"EnableInvite", SwitchConfig::EnableInvite, false},
        {"EnableLoadingWindow", SwitchConfig::EnableLoadingWindow, true},
        {"EnableRaffle", SwitchConfig::EnableRaffle, true},
        {"EnableGameLoadingWindow", SwitchConfig::EnableGameLoadingWindow, true},
        {"EnableReconnect", SwitchConfig::EnableReconnect, true},
        {"EnableUpdateWindow", SwitchConfig::EnableUpdateWindow, true},
        {"EnableWaterMask", SwitchConfig::EnableWaterMask, true},
        {"EnableFeedBack", SwitchConfig::EnableFeedBack, true},
        {"EnableRateUs", SwitchConfig::EnableRateUs, true},
        {"EnableRedeem", SwitchConfig::EnableRedeem, false},
        {"EnableRewardTransition", SwitchConfig::EnableRewardTransition, true},
        {"EnableTaskAchievement", SwitchConfig::EnableTaskAchievement, true},
        {"EnableTips", SwitchConfig::EnableTips, true},
        {"EnableWakeUp", SwitchConfig::EnableWakeUp, true},
        {"EnablePayPalTrial", SwitchConfig::EnablePayPalTrial, false},
        {"EnableGPCard", SwitchConfig::EnableGPCard, false},
        {"EnablePPRedeem", SwitchConfig::EnablePPRedeem, false},
    };
    // The name is printed on failure because the two bool values alone would not tell which switch
    // differs.
    for (const auto& s : table) EXPECT_EQ(s.value, s.expected) << s.name;
}

}  // namespace
}  // namespace tovrane
