#include "channel/core/iOSChannel.h"

#include <gtest/gtest.h>

#include "platform/native/iOSApi.h"
#include "tests/channel/core/AndroidFixture.h"

namespace tovrane::channel::test {
namespace {

using native::NativeArgs;
using S = std::string;

class iOSChannelTest : public AndroidFixture {
protected:
    iOSChannel& StartIOS() {
        native::RuntimePlatform::Set(native::Platform::IPhone);
        Channel::Init(std::make_shared<iOSChannel>());
        return static_cast<iOSChannel&>(*Channel::Current());
    }
    // Every function answers as a phone would: an empty text, 0, false or nothing.
    void DefineAll(std::initializer_list<const char*> names, native::NativeAnswer answer) {
        for (const char* name : names)
            native::NativeBridge::Instance().Define(native::iOSChannelApi::kClass, name,
                                                    [answer](const NativeArgs&) { return answer; });
    }
};

struct Row {
    const char* function;
    NativeArgs args;
    void (*run)(iOSChannel&);
};

const Row kRows[] = {
    {"lang", {}, [](iOSChannel& c) { c.Lang(); }},
    {"sdk_int", {}, [](iOSChannel& c) { c.SdkInt(); }},
    {"aid", {}, [](iOSChannel& c) { c.Aid(); }},
    {"debug", {}, [](iOSChannel& c) { c.IsDebug(); }},
    {"sendUID", {S("u")}, [](iOSChannel& c) { c.SendUID("u"); }},
    {"rate", {}, [](iOSChannel& c) { c.Rate(); }},
    {"toast", {S("t")}, [](iOSChannel& c) { c.Toast("t"); }},
    {"isPreLoadIntersititialAd", {S("k")}, [](iOSChannel& c) { c.IsPreLoadInterstitialAd("k"); }},
    {"showVideoAd", {S("k"), std::int32_t{0}}, [](iOSChannel& c) { c.ShowVideoAd("k", 7); }},
    {"showCenterBannerAdView", {}, [](iOSChannel& c) { c.ShowCenterBannerAd(); }},
    {"hideCenterBannerAdView", {}, [](iOSChannel& c) { c.HideCenterBannerAd(); }},
    {"onEventValue", {S("k"), std::int32_t{3}}, [](iOSChannel& c) { c.OnEventValue("k", 3, true); }},
    {"onProfileSignIn", {S("code")}, [](iOSChannel& c) { c.OnProfileSignIn("code"); }},
};

TEST_F(iOSChannelTest, OperationsReachTheirNativeFunctionsWithTheViewIdAlwaysZero) {
    iOSChannel& channel = StartIOS();
    EXPECT_EQ(channel.ChannelName(), "iOS");
    DefineAll({"lang", "aid", "getAppName"}, S("x"));
    DefineAll({"sdk_int"}, std::int32_t{17});
    DefineAll({"debug", "isPreLoadIntersititialAd"}, true);
    DefineAll({"sendUID", "rate", "toast", "showVideoAd", "showCenterBannerAdView", "hideCenterBannerAdView",
               "onEventValue", "onProfileSignIn"},
              native::NativeAnswer{});
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.function);
        native::NativeBridge::Instance().ClearCalls();
        row.run(channel);
        const auto calls = native::NativeBridge::Instance().Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, native::iOSChannelApi::kClass);
        EXPECT_EQ(calls[0].method, row.function);
        EXPECT_EQ(calls[0].args, row.args);
    }
    EXPECT_TRUE(LogContains("[iOSChannel]展示视频广告 placementKey:k"));
    EXPECT_TRUE(LogContains("[iOSChannel]友盟时长统计 key:k value:3"));
}

TEST_F(iOSChannelTest, ADevPackageIsTheConfiguredOneAndAWrongKindOfAnswerTheDefault) {
    iOSChannel& channel = StartIOS();
    DefineAll({"pg"}, S("x.dev"));
    DefineAll({"sdk_int", "debug"}, S("not a number"));
    EXPECT_EQ(channel.PackageName(), "com.ostravane.tovrane");
    EXPECT_EQ(channel.SdkInt(), 0);
    EXPECT_FALSE(channel.IsDebug());
}

TEST_F(iOSChannelTest, ImsiAndHashAnswerEmptyWithoutACall) {
    iOSChannel& channel = StartIOS();
    native::NativeBridge::Instance().ClearCalls();
    EXPECT_EQ(channel.Imsi(), "");
    EXPECT_EQ(channel.Hash(), "");
    EXPECT_TRUE(native::NativeBridge::Instance().Calls().empty());
}

TEST_F(iOSChannelTest, UnimplementedFunctionsAreLoggedAndAnswerTheDefault) {
    iOSChannel& channel = StartIOS();
    EXPECT_EQ(channel.Lang(), "");
    EXPECT_EQ(channel.SdkInt(), 0);
    EXPECT_FALSE(channel.IsPreLoadVideoAdSuccess("k"));
    EXPECT_EQ(channel.BuildType(), BuildType::Release);
    channel.ShowVideoAd("k", 1);
    EXPECT_TRUE(LogContains("[iOSChannel]showVideoAd Exception: not implemented: iOSChannelApi.showVideoAd"));
}

TEST_F(iOSChannelTest, WhatItDoesNotOverrideIsTheDefaultChannels) {
    iOSChannel& channel = StartIOS();
    channel.FacebookLogin();
    Frame();
    EXPECT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnLoginBindToken});
}

TEST_F(iOSChannelTest, AllFortyNineNativeFunctionsFailUntilDefined) {
    int failures = 0;
    auto count = [&](auto call) {
        try {
            call();
        } catch (const native::NativeError&) {
            ++failures;
        }
    };
    namespace a = native::iOSChannelApi;
    namespace c = native::iOSCoreSDKApi;
    count([] { a::init(); });
    for (auto f : {a::lang, a::dev_fac, a::dev_model, a::pg, a::ver, a::os_ver, a::channel, a::aid, a::umid, a::idfa,
                   a::ids, a::network, a::getAppName})
        count(f);
    for (auto f : {a::sdk_int, a::ver_code, a::buildType}) count(f);
    for (auto f : {a::isRoot, a::isProxy, a::isVPN, a::debug, a::isNetworkAvailable}) count(f);
    count([] { a::sendUID("u"); });
    for (auto f : {a::directorInitSuccess, a::hideSplashPage, a::rate, a::showBannerAdView, a::hideBannerAdView,
                   a::showCenterBannerAdView, a::hideCenterBannerAdView})
        count(f);
    for (auto f : {a::feedback, a::updateApp, a::toast, a::preLoadInterstitialAd, a::showInterstitialAd,
                   a::preLoadVideoAd, a::onEvent, a::onProfileSignIn})
        count([f] { f("x"); });
    for (auto f : {a::isPreLoadIntersititialAd, a::isPreLoadVideoAdSuccess}) count([f] { f("x"); });
    count([] { a::showVideoAd("k", 0); });
    count([] { a::onEventParam("k", "v"); });
    count([] { a::onEventValue("k", 1); });
    EXPECT_EQ(failures, 43);
    failures = 0;
    count([] { c::onLoginSuccess("u", "w"); });
    count([] { c::logAd("s", "t", "i", "n", "e", 0.0); });
    count([] { c::logUserEvent("e", 1); });
    for (auto f : {c::logUserStatus, c::logNormal, c::logNormalForJson}) count([f] { f("n", "v"); });
    EXPECT_EQ(failures, 6);
}

}  // namespace
}  // namespace tovrane::channel::test
