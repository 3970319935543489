#include "channel/core/AndroidChannel.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/channel/core/AndroidFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::channel::test {
namespace {

using native::NativeArgs;

std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(std::int32_t v) { return std::to_string(v); }
std::string Show(const std::string& v) { return v; }
std::string Show(const std::optional<std::string>& v) { return v.value_or(""); }
std::string Show(BuildType v) { return std::to_string(static_cast<int>(v)); }

struct Row {
    const char* method;
    NativeArgs args;
    std::function<std::string(AndroidChannel&)> run;
    // Off Android: the answer, and how many guarded calls fail on the way.
    std::string offAnswer = "";
    int offFailures = 1;
};

template <typename F>
std::function<std::string(AndroidChannel&)> Answer(F f) {
    return [f](AndroidChannel& c) { return Show(f(c)); };
}
template <typename F>
std::function<std::string(AndroidChannel&)> Void(F f) {
    return [f](AndroidChannel& c) {
        f(c);
        return std::string();
    };
}

std::vector<Row> Rows() {
    using S = std::string;
    const S k = "placement_a";
    ProductDetailsData products;
    products.iap_list = {"iap_1"};
    products.subs_list = {"subs_1"};
    return {
        {"lang", {}, Answer([](AndroidChannel& c) { return c.Lang(); })},
        {"dev_fac", {}, Answer([](AndroidChannel& c) { return c.DevFac(); })},
        {"sdk_int", {}, Answer([](AndroidChannel& c) { return c.SdkInt(); }), "0"},
        {"dev_model", {}, Answer([](AndroidChannel& c) { return c.DevModel(); })},
        {"isRoot", {}, Answer([](AndroidChannel& c) { return c.IsRoot(); }), "false"},
        {"isProxy", {}, Answer([](AndroidChannel& c) { return c.IsProxy(); }), "false"},
        {"isVPN", {}, Answer([](AndroidChannel& c) { return c.IsVPN(); }), "false"},
        {"pg", {}, Answer([](AndroidChannel& c) { return c.PackageName(); })},
        {"ver_code", {}, Answer([](AndroidChannel& c) { return c.VerCode(); }), "0"},
        {"ver", {}, Answer([](AndroidChannel& c) { return c.Ver(); })},
        {"os_ver", {}, Answer([](AndroidChannel& c) { return c.OsVer(); })},
        {"channel", {}, Answer([](AndroidChannel& c) { return c.ChannelCode(); })},
        {"imsi", {}, Answer([](AndroidChannel& c) { return c.Imsi(); })},
        {"aid", {}, Answer([](AndroidChannel& c) { return c.Aid(); })},
        {"umid", {}, Answer([](AndroidChannel& c) { return c.Umid(); })},
        {"idfa", {}, Answer([](AndroidChannel& c) { return c.Idfa(); })},
        {"ids", {}, Answer([](AndroidChannel& c) { return c.Ids(); })},
        {"hash", {}, Answer([](AndroidChannel& c) { return c.Hash(); })},
        {"debug", {}, Answer([](AndroidChannel& c) { return c.IsDebug(); }), "false"},
        // A failed answer is a release build, never 0.
        {"buildType", {}, Answer([](AndroidChannel& c) { return c.BuildType(); }), "3"},
        {"network", {}, Answer([](AndroidChannel& c) { return c.Network(); })},
        {"isNetworkAvailable", {}, Answer([](AndroidChannel& c) { return c.IsNetworkAvailable(); }), "false"},
        {"getCountry", {}, Answer([](AndroidChannel& c) { return c.GetCountry(); })},
        {"getFirebaseToken", {}, Answer([](AndroidChannel& c) { return c.GetFirebaseToken(); })},
        {"firebaseIsLogin", {}, Answer([](AndroidChannel& c) { return c.FirebaseIsLogin(); }), "false"},
        {"getAdWords", {}, Answer([](AndroidChannel& c) { return c.GetAdWords(); })},
        {"clearAdWords", {}, Void([](AndroidChannel& c) { c.ClearAdWords(); })},
        {"firebaseSignOut", {}, Void([](AndroidChannel& c) { c.FirebaseSignOut(); })},
        {"accountKitTokenCheck", {S("13800000000")}, Void([](AndroidChannel& c) { c.AccountKitTokenCheck("13800000000"); })},
        {"facebookLogin", {}, Void([](AndroidChannel& c) { c.FacebookLogin(); })},
        {"googleLogin", {}, Void([](AndroidChannel& c) { c.GoogleLogin(); })},
        {"sendUID", {S("uid7")}, Void([](AndroidChannel& c) { c.SendUID("uid7"); })},
        {"directorInitSuccess", {}, Void([](AndroidChannel& c) { c.DirectorInitSuccess(); })},
        {"getAppName", {}, Answer([](AndroidChannel& c) { return c.GetAppName(); })},
        {"hideSplashPage", {}, Void([](AndroidChannel& c) { c.HideSplashPage(); })},
        {"feedback", {S("a@b.c")}, Void([](AndroidChannel& c) { c.Feedback("a@b.c"); })},
        {"copy", {S("text"), S("hint")}, Void([](AndroidChannel& c) { c.Copy("text", "hint"); })},
        {"share", {S("{\"t\":1}")}, Void([](AndroidChannel& c) { c.Share("{\"t\":1}"); })},
        {"toast", {S("hi")}, Void([](AndroidChannel& c) { c.Toast("hi"); })},
        // The default's rate opens the store by the package the phone reports.
        {"openAppInGooglePlayByPg", {S("com.ostravane.tovrane")}, Void([](AndroidChannel& c) { c.Rate(); }), "", 2},
        {"openAppInGooglePlay", {}, Void([](AndroidChannel& c) { c.OpenAppInStore(); })},
        {"updateApp", {S("{}")}, Void([](AndroidChannel& c) { c.UpdateApp("{}"); })},
        {"setAdConfig", {S("cfg")}, Void([](AndroidChannel& c) { c.SetAdConfig("cfg"); })},
        {"setAdLimitConfig", {S("lim")}, Void([](AndroidChannel& c) { c.SetAdLimitConfig("lim"); })},
        {"setIntstitlAdInterval", {std::int32_t{30}}, Void([](AndroidChannel& c) { c.SetInterstitialAdInterval(30); })},
        {"preLoadInterstitialAd", {k}, Void([k](AndroidChannel& c) { c.PreLoadInterstitialAd(k); })},
        {"isPreLoadIntersititialAd", {k}, Answer([k](AndroidChannel& c) { return c.IsPreLoadInterstitialAd(k); }), "false"},
        {"showInterstitialAd", {k}, Void([k](AndroidChannel& c) { c.ShowInterstitialAd(k); })},
        {"preLoadVideoAd", {k}, Void([k](AndroidChannel& c) { c.PreLoadVideoAd(k); })},
        {"isPreLoadVideoAdSuccess", {k}, Answer([k](AndroidChannel& c) { return c.IsPreLoadVideoAdSuccess(k); }), "false"},
        {"showVideoAd", {k}, Void([k](AndroidChannel& c) { c.ShowVideoAd(k, 7); })},
        {"showBannerAdView", {}, Void([](AndroidChannel& c) { c.ShowBannerAdView(); })},
        {"hideBannerAdView", {}, Void([](AndroidChannel& c) { c.HideBannerAdView(); })},
        {"showCenterBannerAd", {}, Void([](AndroidChannel& c) { c.ShowCenterBannerAd(); })},
        {"hideCenterBannerAd", {}, Void([](AndroidChannel& c) { c.HideCenterBannerAd(); })},
        {"openFyber", {}, Void([](AndroidChannel& c) { c.OpenFyber(); })},
        {"openIronsource", {}, Void([](AndroidChannel& c) { c.OpenIronsource(); })},
        {"openTayjor", {}, Void([](AndroidChannel& c) { c.OpenTayjor(); })},
        {"openAppInGooglePlayByPg", {S("com.x")}, Void([](AndroidChannel& c) { c.OpenAppInStoreByPackage("com.x"); })},
        {"openWebPage", {S("https://a.b")}, Void([](AndroidChannel& c) { c.OpenWebPage("https://a.b"); })},
        {"openApp", {S("com.y")}, Void([](AndroidChannel& c) { c.OpenApp("com.y"); })},
        {"onEvent", {S("e")}, Void([](AndroidChannel& c) { c.OnEvent("e"); })},
        {"onEventParam", {S("e"), S("v")}, Void([](AndroidChannel& c) { c.OnEventParam("e", "v"); })},
        {"onEventValue", {S("e"), std::int32_t{5}}, Void([](AndroidChannel& c) { c.OnEventValue("e", 5, false); })},
        {"onProfileSignIn", {S("id9")}, Void([](AndroidChannel& c) { c.OnProfileSignIn("id9"); })},
        {"setPlayerLevel", {std::int32_t{4}}, Void([](AndroidChannel& c) { c.SetPlayerLevel(4); })},
        {"startLevel", {S("L1")}, Void([](AndroidChannel& c) { c.StartLevel("L1"); })},
        {"finishLevel", {S("L1")}, Void([](AndroidChannel& c) { c.FinishLevel("L1"); })},
        {"failLevel", {S("L1")}, Void([](AndroidChannel& c) { c.FailLevel("L1"); })},
        {"onFBEvent", {S("f")}, Void([](AndroidChannel& c) { c.OnFBEvent("f"); })},
        {"onFBEvent", {S("f"), 1.5}, Void([](AndroidChannel& c) { c.OnFBEvent("f", 1.5); })},
        {"onFBEvent", {S("f"), S("v")}, Void([](AndroidChannel& c) { c.OnFBEvent("f", std::string("v")); })},
        {"onFBEvent", {S("f"), 2.5, S("{}")}, Void([](AndroidChannel& c) { c.OnFBEvent("f", 2.5, "{}"); })},
        {"vibrate", {std::int64_t{20}, std::int32_t{5}}, Void([](AndroidChannel& c) { c.Vibrate(20, 5); })},
        {"virateCancel", {}, Void([](AndroidChannel& c) { c.VibrateCancel(); })},
        {"onAppsFlyerEvent", {S("ev"), S("{}")}, Void([](AndroidChannel& c) { c.OnAppsFlyerEvent("ev", "{}"); })},
        {"clickInAppBtn", {S("iap_1")}, Void([](AndroidChannel& c) { c.ClickInAppBtn("iap_1"); })},
        {"clickSubscribeBtn", {S("subs_1")}, Void([](AndroidChannel& c) { c.ClickSubscribeBtn("subs_1"); })},
        {"queryPurchaseHistory", {}, Void([](AndroidChannel& c) { c.QueryPurchaseHistory(); })},
        {"queryBillingProductDetails", {S(R"({"iap_list":["iap_1"],"subs_list":["subs_1"]})")},
         Void([products](AndroidChannel& c) { c.QueryBillingProductDetails(products); })},
        {"queryBillingPurchaseHistory", {}, Void([](AndroidChannel& c) { c.QueryBillingPurchaseHistory(); })},
        {"isBillingInitSuccess", {}, Answer([](AndroidChannel& c) { return c.IsBillingInitSuccess(); }), "false"},
        {"getBillingProductPrice", {S("iap_1")}, Answer([](AndroidChannel& c) { return c.GetBillingProductPrice("iap_1"); })},
        {"getBillingProductOriginalPrice", {S("iap_1")},
         Answer([](AndroidChannel& c) { return c.GetBillingProductOriginalPrice("iap_1"); })},
        {"launchBillingFlow", {S("iap_1")}, Void([](AndroidChannel& c) { c.LaunchBillingFlow("iap_1"); })},
        {"reportError", {S("boom")}, Void([](AndroidChannel& c) { c.ReportError("boom"); })},
        {"setTrackEventTokenMap", {S("{}")}, Void([](AndroidChannel& c) { c.SetTrackEventTokenMap("{}"); })},
        {"trackEventByEventKey", {S("key")}, Void([](AndroidChannel& c) { c.TrackEventByEventKey("key"); })},
    };
}

class AndroidChannelTest : public AndroidFixture {};

TEST_F(AndroidChannelTest, EveryOperationReachesItsPrefixedMethodWithItsArgumentsInOrderAndWidth) {
    AndroidChannel& channel = StartOnPhone();
    EXPECT_EQ(channel.ChannelName(), "Android");
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.method);
        native::NativeBridge::Instance().ClearCalls();
        engine::LogSink::Instance().Clear();
        row.run(channel);
        const auto calls = native::NativeBridge::Instance().Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().className, app_->ObjectName());
        EXPECT_EQ(calls.back().method, std::string("tovrane_") + row.method);
        EXPECT_EQ(calls.back().args, row.args);
        EXPECT_EQ(LinesStartingWith("[AndroidChannel]Call"), 0u);
    }
}

TEST_F(AndroidChannelTest, OffAndroidEveryOperationLogsOneGuardLineAndAnswersTheDefault) {
    AndroidChannel& channel = Start();
    EXPECT_FALSE(channel.BridgeObject());
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.method);
        engine::LogSink::Instance().Clear();
        EXPECT_EQ(row.run(channel), row.offAnswer);
        const std::size_t voids = LinesStartingWith("[AndroidChannel]CallVoidApi Exception: ");
        const std::size_t returns = LinesStartingWith("[AndroidChannel]CallReturnApi Exception: ");
        EXPECT_EQ(voids + returns, static_cast<std::size_t>(row.offFailures));
    }
    EXPECT_TRUE(native::NativeBridge::Instance().Calls().empty());
}

TEST_F(AndroidChannelTest, NamesAreBuiltOncePerOperation) {
    AndroidChannel& channel = StartOnPhone();
    const std::size_t before = channel.NamesBuilt();
    channel.Lang();
    channel.Lang();
    channel.ShowVideoAd("k", 0);
    channel.ShowVideoAd("k", 0);
    EXPECT_EQ(channel.NamesBuilt(), before + 2);
}

TEST_F(AndroidChannelTest, AnswersComeFromTheDevice) {
    AndroidChannel& channel = StartOnPhone();
    app_->Profile().lang = "pt-BR";
    app_->Profile().sdkInt = 30;
    app_->Profile().buildType = 1;
    app_->Profile().debug = true;
    EXPECT_EQ(channel.Lang(), "pt-BR");
    EXPECT_EQ(channel.SdkInt(), 30);
    EXPECT_EQ(channel.BuildType(), BuildType::Debug);
    EXPECT_TRUE(channel.IsDebug());
    // Logs its answer after the call.
    app_->Profile().country = "BR";
    EXPECT_EQ(channel.GetCountry(), "BR");
    EXPECT_TRUE(LogContains("[AndroidChannel]getCountry: BR"));

    // Device ids reach the game but never the log.
    app_->Profile().aid = "aid-123456";
    app_->Profile().imsi = "imsi-123456";
    app_->Profile().idfa = "idfa-123456";
    EXPECT_EQ(channel.Aid(), "aid-123456");
    EXPECT_EQ(channel.Imsi(), "imsi-123456");
    EXPECT_EQ(channel.Idfa(), "idfa-123456");
    EXPECT_FALSE(LogContains("123456"));
}

TEST_F(AndroidChannelTest, ADevPackageIsTheConfiguredPackage) {
    AndroidChannel& channel = StartOnPhone();
    struct Case {
        const char* reported;
        const char* expected;
    } cases[] = {{"x.dev", "com.ostravane.tovrane"}, {"com.a.dev", "com.ostravane.tovrane"}, {"com.a", "com.a"},
                 {"com.dev.a", "com.dev.a"}};
    for (const auto& c : cases) {
        app_->Profile().pg = c.reported;
        EXPECT_EQ(channel.PackageName(), c.expected) << c.reported;
    }
}

TEST_F(AndroidChannelTest, AnEmptyAdConfigIsOnlyLogged) {
    AndroidChannel& channel = StartOnPhone();
    channel.SetAdConfig("");
    channel.SetAdLimitConfig("");
    EXPECT_TRUE(native::NativeBridge::Instance().Calls().empty());
    EXPECT_TRUE(LogContains("[AndroidChannel]设置广告配置 配置为空"));
    EXPECT_TRUE(LogContains("[AndroidChannel]设置广告限制配置 配置为空"));
}

TEST_F(AndroidChannelTest, AnOldDeviceNeverCallsThePhoneCipherAndEachTextKeepsItsCipher) {
    tovrane::test::ScopedTestAesKey aesKey;
    AndroidChannel& channel = StartOnPhone();
    app_->Profile().sdkInt = 21;
    const std::string old = channel.EncryptString("f", "secret", "key");
    EXPECT_EQ(native::NativeBridge::Instance().CallCount(app_->ObjectName(), "tovrane_encryptedString"), 0u);
    EXPECT_EQ(old.rfind(AndroidChannel::kBaseCipherTag, 0), 0u);

    // After an OS upgrade, the old text still reads with the cipher that made it.
    app_->Profile().sdkInt = 33;
    EXPECT_EQ(channel.DecryptString("f", old, "key"), "secret");
    EXPECT_EQ(native::NativeBridge::Instance().CallCount(app_->ObjectName(), "tovrane_decryptedString"), 0u);
    const std::string made = channel.EncryptString("f", "secret", "key");
    EXPECT_EQ(made, std::string(AndroidChannel::kNativeCipherTag) + "enc(secret)");

    // A failed "sdk_int" does not send a native text to the game's own cipher.
    app_->Fail("sdk_int", "dead");
    EXPECT_EQ(channel.DecryptString("f", made, "key"), "secret");
}

TEST_F(AndroidChannelTest, ACustomClassGivesItsInstanceAndCallsInitOnce) {
    AndroidChannel& channel = StartOnPhone(false);
    ASSERT_TRUE(channel.BridgeObject());
    EXPECT_EQ(*channel.BridgeObject(), app_->ObjectName());
    native::NativeBridge::Instance().ClearCalls();
    Channel::Init(std::make_shared<AndroidChannel>());
    static_cast<AndroidChannel*>(Channel::Current())->Lang();
    EXPECT_EQ(native::NativeBridge::Instance().CallCount(app_->ObjectName(), "init"), 1u);
}

TEST_F(AndroidChannelTest, FailuresAndWrongAnswersGiveTheDefault) {
    AndroidChannel& channel = StartOnPhone();
    app_->Fail("buildType", "gone");
    EXPECT_EQ(channel.BuildType(), BuildType::Release);
    native::NativeBridge::Instance().Undefine(app_->ObjectName(), "tovrane_isPreLoadVideoAdSuccess");
    engine::LogSink::Instance().Clear();
    EXPECT_FALSE(channel.IsPreLoadVideoAdSuccess("k"));
    EXPECT_EQ(LinesStartingWith("[AndroidChannel]CallReturnApi Exception: "), 1u);

    // A method answering the wrong kind of value.
    native::NativeBridge::Instance().Define(app_->ObjectName(), "tovrane_sdk_int",
                                            [](const NativeArgs&) { return native::NativeAnswer(std::string("x")); });
    EXPECT_EQ(channel.SdkInt(), 0);
    native::NativeBridge::Instance().Define(app_->ObjectName(), "tovrane_buildType",
                                            [](const NativeArgs&) { return native::NativeAnswer(std::int32_t{9}); });
    EXPECT_EQ(channel.BuildType(), BuildType::Release);
}

TEST_F(AndroidChannelTest, BuildTypeIsReleaseWithoutAskingWhenTheSwitchIsOff) {
    AndroidChannel& channel = StartOnPhone();
    AppConfig::ReadNativeBuildType = false;
    app_->Profile().buildType = 1;
    EXPECT_EQ(channel.BuildType(), BuildType::Release);
    EXPECT_EQ(native::NativeBridge::Instance().CallCount(app_->ObjectName(), "tovrane_buildType"), 0u);
}

TEST_F(AndroidChannelTest, AShownVideoComesBackThroughTheReceiver) {
    AndroidChannel& channel = StartOnPhone();
    channel.ShowVideoAd("k", 3);
    Frame();
    EXPECT_EQ(DeliveredIds(), (std::vector<std::uint32_t>{ChannelRawMsg::OnVideoAdOpen, ChannelRawMsg::OnVideoAdRewarded,
                                                          ChannelRawMsg::OnVideoAdClosed}));
}

}  // namespace
}  // namespace tovrane::channel::test
