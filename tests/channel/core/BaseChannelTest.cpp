/*
 * Checks what the default channel does when game code calls it directly: fixed device facts,
 * immediate answers to ads, subscriptions, logins and sharing, and operations that only write a
 * log line. Calls go through channel(), answers are read from delivered_ after a Frame(), and log
 * lines are looked up with LogContains. Both the log and delivered_ keep growing during a test, so
 * they are cleared wherever a later check must see only its own call. Tests assign AppSetting
 * fields freely because the fixture puts the old values back.
 */
#include "channel/core/BaseChannel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channel/core/ChannelRecords.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/native/Clipboard.h"
#include "platform/native/Haptics.h"
#include "platform/native/UrlOpener.h"
#include "tests/channel/core/ChannelFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::channel::test {
namespace {

class BaseChannelTest : public ChannelFixture {
protected:
    // Looks up the current channel on each call instead of keeping a reference, because the device
    // id test disposes the channel and installs another one halfway. A channel must be current,
    // since the result is dereferenced unchecked.
    BaseChannel& channel() { return *Channel::Current(); }
};

TEST_F(BaseChannelTest, DeviceFactsAreTheFixedTestValues) {
    // PackageName and BuildType are answered from these settings, so they are fixed before the
    // checks. Build type 1 reads as Debug here, and 3 reads as Release in the next test.
    AppSetting::PackageId = "com.ostravane.tovrane";
    AppSetting::BuildType = 1;
    EXPECT_EQ(channel().ChannelName(), "Base");
    EXPECT_EQ(channel().Lang(), std::optional<std::string>("en"));
    EXPECT_EQ(channel().DevFac(), "dell");
    EXPECT_EQ(channel().SdkInt(), 26);
    EXPECT_EQ(channel().DevModel(), "alien");
    EXPECT_FALSE(channel().IsRoot());
    EXPECT_TRUE(channel().IsProxy());
    EXPECT_TRUE(channel().IsVPN());
    EXPECT_EQ(channel().PackageName(), "com.ostravane.tovrane");
    EXPECT_EQ(channel().VerCode(), 1);
    EXPECT_EQ(channel().Ver(), AppSetting::AppVersionName);
    // These facts have no value on this channel and come back as empty text. The braced list needs
    // all six getters to return the same type, because its element type is deduced from them.
    for (auto text : {channel().OsVer(), channel().ChannelCode(), channel().Imsi(), channel().Idfa(), channel().Ids(),
                      channel().Hash()})
        EXPECT_EQ(text, "");
    EXPECT_TRUE(channel().IsDebug());
    EXPECT_EQ(channel().BuildType(), BuildType::Debug);
    EXPECT_EQ(channel().Network(), "wifi");
    EXPECT_EQ(channel().GetCountry(), "test");
    EXPECT_TRUE(LogContains("[BaseChannel]getCountry test"));
    EXPECT_EQ(channel().GetFirebaseToken(), BaseChannel::kTestFirebaseToken);
    EXPECT_TRUE(channel().FirebaseIsLogin());
    EXPECT_TRUE(LogContains("[BaseChannel]验证是否登入firebase"));
    EXPECT_EQ(channel().GetAdWords(), "");
    EXPECT_EQ(channel().GetAppName(), "tovrane");
    EXPECT_TRUE(LogContains("[BaseChannel]getAppName: tovrane"));
    EXPECT_TRUE(channel().IsBillingInitSuccess());
    // Flags are written to the log with a capital letter, True or False, so the expected lines use
    // that spelling rather than the C++ one.
    EXPECT_TRUE(LogContains("[BaseChannel]内购/订阅是否初始化状态: True"));
    EXPECT_EQ(channel().GetBillingProductPrice("iap_1"), "US $0");
    EXPECT_TRUE(LogContains("[BaseChannel]获取现在的购买价格: productID:iap_1 price:US $0"));
    EXPECT_EQ(channel().GetBillingProductOriginalPrice("iap_1"), "US $0");
    EXPECT_TRUE(LogContains("[BaseChannel]获取原来的购买价格: productID:iap_1 price:US $0"));
}

TEST_F(BaseChannelTest, FlagsAndBuildTypeFollowTheAppSettings) {
    // The two ready flags get opposite values, so an answer taken from the wrong flag fails one of
    // the checks below.
    AppSetting::InterstitialReady = false;
    AppSetting::RewardedReady = true;
    AppSetting::IsDebugChannel = false;
    AppSetting::BuildType = 3;
    EXPECT_FALSE(channel().IsPreLoadInterstitialAd("close"));
    EXPECT_TRUE(LogContains("[BaseChannel]是否缓存插屏广告完成 placementKey:close isPreLoad:False"));
    EXPECT_TRUE(channel().IsPreLoadVideoAdSuccess("reward"));
    EXPECT_TRUE(LogContains("[BaseChannel]视频广告是否缓存成功 placementKey:reward True"));
    EXPECT_FALSE(channel().IsDebug());
    EXPECT_EQ(channel().BuildType(), BuildType::Release);
}

TEST_F(BaseChannelTest, NetworkAvailabilityFollowsTheDevice) {
    // SetUp has already put the device on a local network, so this check covers that case. The
    // carrier network then counts as available too, and only NotReachable turns the answer to
    // false.
    EXPECT_TRUE(channel().IsNetworkAvailable());
    native::Reachability::SetInternet(native::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(channel().IsNetworkAvailable());
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    EXPECT_FALSE(channel().IsNetworkAvailable());
}

// A channel whose language the test can change, with a counter of how often it was asked.
// LanguageCode calls the overridden Lang, so the counter shows whether a code was computed again
// or taken from the kept result.
class LangChannel : public BaseChannel {
public:
    std::optional<std::string> lang;
    int reads = 0;
    std::optional<std::string> Lang() override {
        ++reads;
        return lang;
    }
};

TEST_F(BaseChannelTest, LanguageCodeIsTheShortCodeComputedOnce) {
    struct Case {
        const char* lang;
        const char* code;
    };
    // The text is cut at the first separator, so "pt-BR-x" gives "pt", and both the hyphen and the
    // underscore count. "-x" gives "_x": a hyphen becomes an underscore, and a separator in first
    // place does not cut the text down to nothing.
    for (const auto& c : {Case{"en-US", "en"}, Case{"zh_CN", "zh"}, Case{"-x", "_x"}, Case{"pt", "pt"},
                          Case{"pt-BR-x", "pt"}, Case{"", ""}}) {
        SCOPED_TRACE(c.lang);
        // The computed code lives in the channel object, so each case needs a new one.
        LangChannel ch;
        ch.lang = c.lang;
        EXPECT_EQ(ch.LanguageCode(), std::optional<std::string>(c.code));
        // A later change of language must not show. For "en-US" the second call still answers "en"
        // and Lang has been read once. The empty language is kept in the same way, so "" counts as
        // a computed result.
        ch.lang = "fr-FR";
        EXPECT_EQ(ch.LanguageCode(), std::optional<std::string>(c.code));
        EXPECT_EQ(ch.reads, 1);
    }

    // A missing language is not kept as a result. The first call gives nullopt, and once the
    // language is "de-DE" the next call asks again and gives "de".
    LangChannel none;
    EXPECT_EQ(none.LanguageCode(), std::nullopt);
    none.lang = "de-DE";
    EXPECT_EQ(none.LanguageCode(), std::optional<std::string>("de"));

    EXPECT_EQ(channel().LanguageCode(), std::optional<std::string>("en"));
}

TEST_F(BaseChannelTest, DeviceIdIsMadeOnceFromTheClockAndKeptAcrossStarts) {
    // Starting the channel does not create an id; the first call to Aid does, and stores it under
    // this key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BaseChannel::kAidPrefsKey));
    // The id is the clock's Unix time in whole seconds: milliseconds divided by 1000, with the
    // remainder dropped.
    const std::string expected = std::to_string(kStartUnixMs / 1000);
    EXPECT_EQ(channel().Aid(), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetString(BaseChannel::kAidPrefsKey), expected);
    // An id made now would be five seconds higher, so getting the same text back shows that the
    // stored one is used. Umid answers with that id as well.
    engine::Clock::AdvanceMs(5000);
    EXPECT_EQ(channel().Aid(), expected);
    EXPECT_EQ(channel().Umid(), expected);
    // The id must not appear in any log line.
    EXPECT_FALSE(LogContains(expected));

    // The old channel is disposed before the engine restarts, and a new object is installed
    // afterwards, so the next Aid is asked of a channel that has never answered it.
    Channel::Dispose();
    RestartEngine();
    Channel::Init(std::make_shared<BaseChannel>());
    EXPECT_EQ(channel().Aid(), expected);

    // An emptied preference counts as none: a new id is made from the clock of the moment.
    engine::Clock::AdvanceMs(7000);
    // This channel has already given out its id, yet emptying the preference takes effect at once.
    // Aid therefore goes back to the preference instead of answering from a copy held in the
    // object.
    engine::PlayerPrefs::SetString(BaseChannel::kAidPrefsKey, "");
    // Only the 7000 ms after the restart are counted, not the 5000 ms before it, because the
    // restart sets the clock back to its starting time.
    EXPECT_EQ(channel().Aid(), std::to_string((kStartUnixMs + 7000) / 1000));
}

TEST_F(BaseChannelTest, AdsAreAnsweredAtOnceWithOnlyTheirOneCallback) {
    channel().ShowVideoAd("reward_key", 7);
    EXPECT_TRUE(LogContains("[BaseChannel]展示视频广告 placementKey:reward_key"));
    Frame();
    // Comparing the whole list proves that no load, open or close message came along with the
    // reward. ASSERT also stops the test before delivered_[0] is read from an empty list.
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnVideoAdRewarded});
    EXPECT_EQ(std::any_cast<std::string>(delivered_[0].payload), "reward_key");

    delivered_.clear();
    channel().ShowInterstitialAd("close_key");
    EXPECT_TRUE(LogContains("[BaseChannel]显示插屏广告 placementKey:close_key"));
    Frame();
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnInterstitialAdClose});
    EXPECT_EQ(std::any_cast<std::string>(delivered_[0].payload), "close_key");
}

TEST_F(BaseChannelTest, SubscriptionsAreBoughtAtOnceAndGoodsGetNoAnswer) {
    channel().LaunchBillingFlow("com.p.subs_month");
    EXPECT_TRUE(LogContains("[BaseChannel]调起IAP: productID:com.p.subs_month"));
    Frame();
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnBillingSubscribePurchased});
    const auto text = std::any_cast<std::string>(delivered_[0].payload);
    // The purchase text holds the product id and nothing else, so parsing it back leaves
    // purchaseTime at 0 and autoRenewing at false.
    EXPECT_EQ(text, R"({"productId":"com.p.subs_month"})");
    auto purchase = JsonUtil::FromJson<PurchaseData>(text);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->purchaseTime, 0);
    EXPECT_FALSE(purchase->autoRenewing);

    delivered_.clear();
    // This product id is not treated as a subscription, so nothing is posted. The frame still has
    // to run, or an answer waiting in the dispatcher would go unnoticed.
    channel().LaunchBillingFlow("iap_coins_1");
    Frame();
    EXPECT_TRUE(delivered_.empty());
}

TEST_F(BaseChannelTest, LoginsAndVerificationAnswerWithTestIdentities) {
    // Three requests share one frame, so the expected list also fixes that answers arrive in the
    // order of the requests.
    channel().FacebookLogin();
    channel().GoogleLogin();
    channel().AccountKitTokenCheck("123");
    Frame();
    ASSERT_EQ(DeliveredIds(), (std::vector<std::uint32_t>{ChannelRawMsg::OnLoginBindToken, ChannelRawMsg::OnLoginBindToken,
                                                          ChannelRawMsg::OnAccountKitMobile}));
    // Both logins post the same message id, so only the type field inside the JSON tells them
    // apart: index 0 is facebook, index 1 is google.
    for (int i = 0; i < 2; ++i) {
        auto info = JsonUtil::FromJson<FirebaseUserInfo>(std::any_cast<std::string>(delivered_[i].payload));
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->isSuccess);
        EXPECT_EQ(info->type, i == 0 ? "facebook" : "google");
        EXPECT_EQ(info->sex, "2");
        EXPECT_EQ(info->id, BaseChannel::kTestUserId);
        EXPECT_EQ(info->firebase_token, BaseChannel::kTestFirebaseToken);
    }
    // The answer is the channel's own test number, not the "123" that was passed in.
    EXPECT_EQ(std::any_cast<std::string>(delivered_[2].payload), BaseChannel::kTestMobile);
    EXPECT_TRUE(LogContains("[BaseChannel]登入facebook"));
    EXPECT_TRUE(LogContains("[BaseChannel]登入google"));
    EXPECT_TRUE(LogContains("[BaseChannel]验证手机号"));
}

TEST_F(BaseChannelTest, ShareCopyToastAndLinksUseTheDevice) {
    channel().Share(R"({"title":"t"})");
    Frame();
    ASSERT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnShareSuccess});
    EXPECT_TRUE(std::any_cast<bool>(delivered_[0].payload));
    EXPECT_TRUE(LogContains(R"([BaseChannel]分享 jsonShareContent:{"title":"t"})"));

    channel().Copy("INVITE42", "copied!");
    EXPECT_EQ(native::Clipboard::GetText(), "INVITE42");
    EXPECT_TRUE(LogContains("[BaseChannel]拷贝到剪切板 copy:INVITE42 hint：copied!"));

    std::string shown;
    auto tips = Delegate<void(const std::any&)>::FromLambda([&](const std::any& p) { shown = std::any_cast<std::string>(p); });
    // Toast speaks through the app dispatcher, which the fixture does not record, so the test
    // listens by itself. The listener writes to a local variable by reference and has to be
    // removed before that variable goes away. No frame is run, so the tip must arrive inside the
    // call.
    AppDispatcher::Instance().AddListener(AppMsg::ShowTips, tips);
    channel().Toast("hello");
    AppDispatcher::Instance().RemoveListener(AppMsg::ShowTips, tips);
    EXPECT_EQ(shown, "hello");
    EXPECT_TRUE(LogContains("[BaseChannel]消息框:hello"));

    native::UrlOpener::Reset();
    channel().OpenWebPage("https://example.test/page");
    channel().OpenAppInStore();
    channel().UpdateApp("{}");
    // Opening the store page and updating the app both lead to the same placeholder address, hence
    // its two entries after the web page.
    EXPECT_EQ(native::UrlOpener::Opened(), (std::vector<std::string>{"https://example.test/page", BaseChannel::kStorePlaceholderUrl,
                                                                    BaseChannel::kStorePlaceholderUrl}));
    AppSetting::PackageId = "com.ostravane.tovrane";
    channel().Rate();
    EXPECT_TRUE(LogContains("[BaseChannel]跳转Google Play商店 pg:com.ostravane.tovrane"));
}

TEST_F(BaseChannelTest, VibrationFollowsThePlayersSwitch) {
    native::Haptics::Reset();
    // Nothing has stored the switch yet in this test, and the device still vibrates: a missing
    // value counts as on, whereas a stored 0 further down counts as off.
    channel().Vibrate(30, 100);
    EXPECT_EQ(native::Haptics::VibrateCount(), 1u);
    engine::PlayerPrefs::SetInt(BaseChannel::kVibrationPrefsKey, 2);
    channel().Vibrate(30, 100);
    EXPECT_EQ(native::Haptics::VibrateCount(), 1u);
    engine::PlayerPrefs::SetInt(BaseChannel::kVibrationPrefsKey, 1);
    // A stored 1 means on, and zero arguments are still passed to the device, so the count rises
    // to 2.
    channel().Vibrate(0, 0);
    EXPECT_EQ(native::Haptics::VibrateCount(), 2u);
    // Anything but the stored "on" reads as off, as the settings store itself reads it.
    for (int unreadable : {0, 3, -1}) {
        engine::PlayerPrefs::SetInt(BaseChannel::kVibrationPrefsKey, unreadable);
        channel().Vibrate(30, 100);
    }
    EXPECT_EQ(native::Haptics::VibrateCount(), 2u);
    channel().VibrateCancel();
    EXPECT_TRUE(LogContains("[BaseChannel]取消震动"));
}

TEST_F(BaseChannelTest, LogOnlyOperationsWriteTheirLines) {
    // Wraps each call in a function instead of a method pointer, because the operations differ in
    // their arguments and some are overloaded.
    struct Case {
        std::function<void(BaseChannel&)> call;
        const char* line;
    };
    // The two ad configuration setters appear twice because empty text has a line of its own.
    const Case cases[] = {
        {[](BaseChannel& c) { c.ClearAdWords(); }, "[BaseChannel]清除AdWords (安装来源)"},
        {[](BaseChannel& c) { c.FirebaseSignOut(); }, "[BaseChannel]登出firebase"},
        {[](BaseChannel& c) { c.SendUID("u1"); }, "[BaseChannel]发送UID"},
        {[](BaseChannel& c) { c.DirectorInitSuccess(); }, "[BaseChannel]通知客户端场景已经初始化"},
        {[](BaseChannel& c) { c.HideSplashPage(); }, "[BaseChannel]隐藏闪屏"},
        {[](BaseChannel& c) { c.Feedback("a@b"); }, "[BaseChannel]邮箱反馈 (只传邮箱)"},
        {[](BaseChannel& c) { c.SetAdConfig(""); }, "[BaseChannel]设置广告配置 配置为空"},
        {[](BaseChannel& c) { c.SetAdConfig("cfg"); }, "[BaseChannel]设置广告配置 adsConfig:cfg"},
        {[](BaseChannel& c) { c.SetAdLimitConfig(""); }, "[BaseChannel]设置广告限制配置 配置为空"},
        {[](BaseChannel& c) { c.SetAdLimitConfig("lim"); }, "[BaseChannel]设置广告限制配置 adLimitJson:lim"},
        {[](BaseChannel& c) { c.SetInterstitialAdInterval(30); }, "[BaseChannel]设置插屏时间间隔 timeInterval:30"},
        {[](BaseChannel& c) { c.PreLoadInterstitialAd("k"); }, "[BaseChannel]缓存插屏广告 placementKey:k"},
        {[](BaseChannel& c) { c.PreLoadVideoAd("k"); }, "[BaseChannel]缓存视频广告 placementKey:k"},
        {[](BaseChannel& c) { c.ShowBannerAdView(); }, "[BaseChannel]显示底部横幅广告"},
        {[](BaseChannel& c) { c.HideBannerAdView(); }, "[BaseChannel]隐藏底部横幅广告"},
        {[](BaseChannel& c) { c.ShowCenterBannerAd(); }, "[BaseChannel]显示中部横幅广告"},
        {[](BaseChannel& c) { c.HideCenterBannerAd(); }, "[BaseChannel]隐藏中部横幅广告"},
        {[](BaseChannel& c) { c.OpenFyber(); }, "[BaseChannel]打开Fyber积分墙"},
        {[](BaseChannel& c) { c.OpenIronsource(); }, "[BaseChannel]打开Ironsource积分墙"},
        {[](BaseChannel& c) { c.OpenTayjor(); }, "[BaseChannel]打开Tayjor积分墙"},
        {[](BaseChannel& c) { c.OpenApp("com.x"); }, "[BaseChannel]打开应用 pg:com.x"},
        {[](BaseChannel& c) { c.OnEvent("ev"); }, "[BaseChannel]友盟不带参数统计 key:ev"},
        {[](BaseChannel& c) { c.OnEventParam("ev", "v"); }, "[BaseChannel]友盟带参数统计 key:ev value:v"},
        {[](BaseChannel& c) { c.OnEventValue("ev", 5, true); }, "[BaseChannel]友盟时长统计 key:ev value:5"},
        {[](BaseChannel& c) { c.OnProfileSignIn("CODE1"); }, "[BaseChannel]统计玩家登录 id:CODE1"},
        {[](BaseChannel& c) { c.SetPlayerLevel(3); }, "[BaseChannel]统计玩家等级 level:3"},
        {[](BaseChannel& c) { c.StartLevel("L1"); }, "[BaseChannel]统计开始关卡 level:L1"},
        {[](BaseChannel& c) { c.FinishLevel("L1"); }, "[BaseChannel]统计关卡通关成功 level:L1"},
        {[](BaseChannel& c) { c.FailLevel("L1"); }, "[BaseChannel]统计关卡通关失败 level:L1"},
        {[](BaseChannel& c) { c.OnFBEvent("fb"); }, "[BaseChannel]FB统计 key:fb"},
        {[](BaseChannel& c) { c.OnFBEvent("fb", 2.5); }, "[BaseChannel]FB统计 key:fb value:2.5"},
        {[](BaseChannel& c) { c.OnFBEvent("fb", std::string("v")); }, "[BaseChannel]FB统计 key:fb value:v"},
        {[](BaseChannel& c) { c.OnFBEvent("fb", 1.25, "{}"); }, "[BaseChannel]FB统计 key:fb valueToSum:1.25parametersJson:{}"},
        {[](BaseChannel& c) { c.OnAppsFlyerEvent("af_purchase", "{}"); }, "[BaseChannel]appsFlyer 应用内事件:af_purchase {}"},
        {[](BaseChannel& c) { c.ClickInAppBtn("iap_1"); }, "[BaseChannel]点击内购按钮 skuId:iap_1"},
        {[](BaseChannel& c) { c.ClickSubscribeBtn("subs_1"); }, "[BaseChannel]点击订阅按钮 skuId:subs_1"},
        {[](BaseChannel& c) { c.QueryPurchaseHistory(); }, "[BaseChannel]查询订阅购买历史"},
        {[](BaseChannel& c) { c.QueryBillingProductDetails({}); }, "[BaseChannel]登录后查询商品属性"},
        {[](BaseChannel& c) { c.QueryBillingPurchaseHistory(); }, "[BaseChannel]查询订阅购买历史"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Needed for more than tidiness: QueryPurchaseHistory and QueryBillingPurchaseHistory
        // expect the same line, so without clearing, the first would satisfy the check of the
        // second.
        engine::LogSink::Instance().Clear();
        c.call(channel());
        EXPECT_TRUE(LogContains(c.line));
    }
    // One frame after the whole table is enough to show that none of these calls posted a message.
    Frame();
    EXPECT_TRUE(delivered_.empty());

    // The check below demands a completely empty log, so it is cleared right before these calls.
    // OnEventValue writes its line when the last argument is true, as in the table, and stays
    // silent when it is false.
    engine::LogSink::Instance().Clear();
    channel().OnEventValue("quiet", 5, false);
    channel().ReportError("boom");
    channel().SetTrackEventTokenMap("{}");
    channel().TrackEventByEventKey("k");
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty());
}

TEST_F(BaseChannelTest, TextCipherIsTheGameCipherAndIgnoresNameAndKey) {
    // Declared first so that it is in scope for encryption and decryption alike.
    tovrane::test::ScopedTestAesKey key;
    std::string cipher = channel().EncryptString("f", "plain text", "k");
    // A different name and key give exactly the same cipher text, so neither takes part in the
    // result, and equal input always encrypts to equal output.
    EXPECT_EQ(cipher, JsonEncryptUtil::EncryptText("other", "plain text", "other"));
    EXPECT_EQ(cipher.find("plain"), std::string::npos);
    EXPECT_EQ(channel().DecryptString("g", cipher, "x"), "plain text");
    // Text that cannot be decoded gives an empty string rather than an exception.
    EXPECT_EQ(channel().DecryptString("g", "not base64!", "x"), "");
}

}  // namespace
}  // namespace tovrane::channel::test
