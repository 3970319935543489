/*
 * Provides the default channel, which stands in where no platform plug-in exists: questions get
 * fixed or configured answers, and reports mostly end as a log line. Operations that a platform
 * would answer later, such as a login, an advert or a subscription purchase, call the receiver
 * component directly, so the callback runs before the operation returns. Init must come first,
 * because it names the channel and attaches that receiver; without one, Receiver() logs a warning
 * and the answer is dropped. Subclasses replace single operations, and LanguageCode and Rate build
 * on those virtual methods.
 */
#include "channel/core/BaseChannel.h"

#include <any>
#include <string_view>

#include "channel/core/ChannelCallBackApi.h"
#include "channel/core/ChannelText.h"
#include "framework/clock/TimeSource.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/native/Clipboard.h"
#include "platform/native/Haptics.h"
#include "platform/native/Reachability.h"
#include "platform/native/UrlOpener.h"

namespace tovrane::channel {

namespace {
void Log(std::string_view text) { LogUtil::Log(text); }
}  // namespace

// The order matters: InitCallBack is given channelName_, so the name must be set before the
// receiver is attached. Both first steps are virtual, which lets a subclass supply its own name
// and platform set-up.
void BaseChannel::Init(engine::GameObject* root) {
    SetChannelName();
    InitPlatform();
    root_ = root;
    // The platform part is already initialised at this point, so the channel still answers direct
    // questions; only the operations that report back through the receiver stay silent.
    if (root == nullptr) {
        LogUtil::LogError("[BaseChannel]Init without a root object: no receiver attached");
        return;
    }
    callBackApi_ = root->AddComponent<ChannelCallBackApi>();
    if (auto* receiver = callBackApi_.Get()) receiver->InitCallBack(channelName_);
}

// Reduces the platform's language tag to its first part and caches it: "zh-CN" becomes "zh_CN" and
// then "zh", while "en" has no separator and stays as it is.
std::optional<std::string> BaseChannel::LanguageCode() {
    if (languageCode_) return languageCode_;
    std::optional<std::string> lang = Lang();
    // None is returned without being cached, so the next call asks the platform again.
    if (!lang) return std::nullopt;
    std::string code = *lang;
    for (char& c : code)
        if (c == '-') c = '_';
    // "-x" becomes "_x" and stays whole: a code that starts with the separator has no head to keep.
    std::size_t cut = code.find('_');
    // The test for 0 keeps a leading separator from cutting the code down to an empty string.
    if (cut != std::string::npos && cut != 0) code.resize(cut);
    languageCode_ = code;
    return languageCode_;
}

void BaseChannel::SetChannelName() { channelName_ = std::string(channel::ChannelName::Base); }
// Nothing to prepare for the default channel; this is the hook that AndroidChannel uses to find
// its plug-in object.
void BaseChannel::InitPlatform() {}

std::optional<std::string> BaseChannel::Lang() { return AppSetting::DefaultCountry; }
std::string BaseChannel::DevFac() { return "dell"; }
// A fixed level for the default channel. The real one comes from an override.
std::int32_t BaseChannel::SdkInt() { return 26; }
std::string BaseChannel::DevModel() { return "alien"; }
bool BaseChannel::IsRoot() { return false; }
bool BaseChannel::IsProxy() { return true; }
bool BaseChannel::IsVPN() { return true; }
std::string BaseChannel::PackageName() { return AppSetting::PackageId; }
std::int32_t BaseChannel::VerCode() { return AppSetting::VersionCode; }
std::string BaseChannel::Ver() { return AppSetting::AppVersionName; }
std::string BaseChannel::OsVer() { return ""; }
std::string BaseChannel::ChannelCode() { return ""; }
std::string BaseChannel::Imsi() { return ""; }

// Makes an identifier once and keeps it in PlayerPrefs, so later runs return the same value.
std::string BaseChannel::Aid() {
    std::string stored = engine::PlayerPrefs::GetString(kAidPrefsKey);
    // An empty string counts as "not stored", whether the key is absent or was saved empty, and
    // leads to a new identifier.
    if (!stored.empty()) return stored;
    // Local time on both ends of the span cancels out: this is the plain Unix second count.
    std::string made = std::to_string(TimeSource::UtcNowMillis() / 1000);
    // Stored before it is returned, so a second call gives the same text even though the clock has
    // moved on. A time of 1700000000123 ms is kept as "1700000000".
    engine::PlayerPrefs::SetString(kAidPrefsKey, made);
    return made;
}

// Goes through the virtual Aid(), so both identifiers are the same unless a subclass overrides one
// of them.
std::string BaseChannel::Umid() { return Aid(); }
std::string BaseChannel::Idfa() { return ""; }
std::string BaseChannel::Ids() { return ""; }
std::string BaseChannel::Hash() { return ""; }
bool BaseChannel::IsDebug() { return AppSetting::IsDebugChannel; }
// The configured number is cast to the enum. The qualifier is needed because the bare name would
// mean this method.
BuildType BaseChannel::BuildType() { return static_cast<channel::BuildType>(AppSetting::BuildType); }
std::string BaseChannel::Network() { return "wifi"; }

bool BaseChannel::IsNetworkAvailable() {
    // Any state other than NotReachable counts as available, whatever kind of connection it is.
    return native::Reachability::Internet() != native::NetworkReachability::NotReachable;
}

std::string BaseChannel::GetCountry() {
    Log("[BaseChannel]getCountry test");
    return "test";
}

std::string BaseChannel::GetFirebaseToken() {
    Log("[BaseChannel]获取FirebaseToken");
    return kTestFirebaseToken;
}

bool BaseChannel::FirebaseIsLogin() {
    Log("[BaseChannel]验证是否登入firebase");
    return true;
}

std::string BaseChannel::GetAdWords() {
    Log("[BaseChannel]获取AdWords (安装来源)");
    return "";
}

void BaseChannel::ClearAdWords() { Log("[BaseChannel]清除AdWords (安装来源)"); }
void BaseChannel::FirebaseSignOut() { Log("[BaseChannel]登出firebase"); }

void BaseChannel::AccountKitTokenCheck(const std::string& /*mobile*/) {
    Log("[BaseChannel]验证手机号");
    // The receiver gets the test number at once, whatever number was passed in.
    if (auto* receiver = Receiver("AccountKitTokenCheck")) receiver->onAccountKitMobile(kTestMobile);
}

// Facebook and Google logins share this record, and only the type field differs. Designated
// initialisers must follow the order in which FirebaseUserInfo declares its fields, so a
// reordering there has to be repeated here.
FirebaseUserInfo BaseChannel::TestUser(const char* provider) const {
    // Built in one go: assigning short literals member by member trips a false GCC 12 -Wrestrict.
    return FirebaseUserInfo{.isSuccess = true,
                            .type = provider,
                            .id = kTestUserId,
                            .nick = kTestNick,
                            .icon = {},
                            .sex = kTestSex,
                            .mobile = kTestMobile,
                            .email = kTestEmail,
                            .firebase_token = kTestFirebaseToken};
}

void BaseChannel::FacebookLogin() {
    Log("[BaseChannel]登入facebook");
    // The login always succeeds here: the test user is sent as JSON before this method returns, so
    // callers must be ready for the callback during the call.
    if (auto* receiver = Receiver("FacebookLogin")) receiver->onLoginBindToken(JsonUtil::ToJson(TestUser("facebook")));
}

void BaseChannel::GoogleLogin() {
    Log("[BaseChannel]登入google");
    if (auto* receiver = Receiver("GoogleLogin")) receiver->onLoginBindToken(JsonUtil::ToJson(TestUser("google")));
}

void BaseChannel::SendUID(const std::string& /*uid*/) { Log("[BaseChannel]发送UID"); }
void BaseChannel::DirectorInitSuccess() { Log("[BaseChannel]通知客户端场景已经初始化"); }

std::string BaseChannel::GetAppName() {
    std::string name = engine::Application::productName();
    Log(Cat("[BaseChannel]getAppName: ", name));
    return name;
}

void BaseChannel::HideSplashPage() { Log("[BaseChannel]隐藏闪屏"); }
void BaseChannel::Feedback(const std::string& /*mailBox*/) { Log("[BaseChannel]邮箱反馈 (只传邮箱)"); }

void BaseChannel::Copy(const std::string& text, const std::string& hint) {
    Log(Cat(Cat(Cat("[BaseChannel]拷贝到剪切板 copy:", text), " hint："), hint));
    // Only the text reaches the clipboard; the hint appears in the log line alone.
    native::Clipboard::SetText(text);
}

void BaseChannel::Share(const std::string& jsonShareContent) {
    Log(Cat("[BaseChannel]分享 jsonShareContent:", jsonShareContent));
    // Reports success at once and as the string "true", not as a bool, because the callback takes
    // text.
    if (auto* receiver = Receiver("Share")) receiver->shareSuccess("true");
}

void BaseChannel::Toast(const std::string& text) {
    Log(Cat("[BaseChannel]消息框:", text));
    // The any holds its own std::string copy, so a listener has to cast to std::string and does
    // not depend on the caller's variable.
    AppDispatcher::Instance().Dispatch(AppMsg::ShowTips, std::any(text));
}

// Both calls are virtual, so on Android this opens the store through the plug-in, with the package
// name the plug-in reported, though Rate itself is not overridden there.
void BaseChannel::Rate() { OpenAppInStoreByPackage(PackageName()); }

void BaseChannel::OpenAppInStore() {
    Log("[BaseChannel]跳转商店App界面");
    native::UrlOpener::Open(kStorePlaceholderUrl);
}

void BaseChannel::UpdateApp(const std::string& json) {
    Log(Cat("[BaseChannel]跳转到GooglePlay更新App json:", json));
    native::UrlOpener::Open(kStorePlaceholderUrl);
}

void BaseChannel::SetAdConfig(const std::string& adsConfig) {
    // Empty and filled configurations differ only in the log text; nothing is stored in either
    // case.
    Log(adsConfig.empty() ? std::string("[BaseChannel]设置广告配置 配置为空")
                          : Cat("[BaseChannel]设置广告配置 adsConfig:", adsConfig));
}

void BaseChannel::SetAdLimitConfig(const std::string& adLimitJson) {
    Log(adLimitJson.empty() ? std::string("[BaseChannel]设置广告限制配置 配置为空")
                            : Cat("[BaseChannel]设置广告限制配置 adLimitJson:", adLimitJson));
}

void BaseChannel::SetInterstitialAdInterval(std::int32_t timeInterval) {
    Log(Cat("[BaseChannel]设置插屏时间间隔 timeInterval:", std::to_string(timeInterval)));
}

void BaseChannel::PreLoadInterstitialAd(const std::string& placementKey) {
    Log(Cat("[BaseChannel]缓存插屏广告 placementKey:", placementKey));
}

bool BaseChannel::IsPreLoadInterstitialAd(const std::string& placementKey) {
    // The answer comes from the settings and is the same for every placement, so a change to
    // InterstitialReady switches them all together.
    bool isPreLoad = AppSetting::InterstitialReady;
    LogUtil::LogFormat("[BaseChannel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, isPreLoad);
    return isPreLoad;
}

void BaseChannel::ShowInterstitialAd(const std::string& placementKey) {
    Log(Cat("[BaseChannel]显示插屏广告 placementKey:", placementKey));
    // Showing and closing are one step here: the close is reported immediately, so code that waits
    // for it carries on.
    if (auto* receiver = Receiver("ShowInterstitialAd")) receiver->onInterstitialAdClose(placementKey);
}

void BaseChannel::PreLoadVideoAd(const std::string& placementKey) {
    Log(Cat("[BaseChannel]缓存视频广告 placementKey:", placementKey));
}

bool BaseChannel::IsPreLoadVideoAdSuccess(const std::string& placementKey) {
    // Independent of PreLoadVideoAd, which only logs. The setting alone decides whether a video
    // counts as ready.
    bool ready = AppSetting::RewardedReady;
    LogUtil::LogFormat("[BaseChannel]视频广告是否缓存成功 placementKey:{0} {1}", placementKey, ready);
    return ready;
}

void BaseChannel::ShowVideoAd(const std::string& placementKey, std::int32_t /*viewId*/) {
    Log(Cat("[BaseChannel]展示视频广告 placementKey:", placementKey));
    // The default channel's video is always watched to the end and never reports a close.
    if (auto* receiver = Receiver("ShowVideoAd")) receiver->onVideoAdRewarded(placementKey);
}

void BaseChannel::ShowBannerAdView() { Log("[BaseChannel]显示底部横幅广告"); }
void BaseChannel::HideBannerAdView() { Log("[BaseChannel]隐藏底部横幅广告"); }
void BaseChannel::ShowCenterBannerAd() { Log("[BaseChannel]显示中部横幅广告"); }
void BaseChannel::HideCenterBannerAd() { Log("[BaseChannel]隐藏中部横幅广告"); }
void BaseChannel::OpenFyber() { Log("[BaseChannel]打开Fyber积分墙"); }
void BaseChannel::OpenIronsource() { Log("[BaseChannel]打开Ironsource积分墙"); }
void BaseChannel::OpenTayjor() { Log("[BaseChannel]打开Tayjor积分墙"); }

void BaseChannel::OpenAppInStoreByPackage(const std::string& pg) { Log(Cat("[BaseChannel]跳转Google Play商店 pg:", pg)); }

void BaseChannel::OpenWebPage(const std::string& url) {
    Log(Cat("[BaseChannel]跳转网页 url:", url));
    // The address is passed on as given, without a check or a change.
    native::UrlOpener::Open(url);
}

void BaseChannel::OpenApp(const std::string& pg) { Log(Cat("[BaseChannel]打开应用 pg:", pg)); }

void BaseChannel::OnEvent(const std::string& key) { Log(Cat("[BaseChannel]友盟不带参数统计 key:", key)); }

void BaseChannel::OnEventParam(const std::string& key, const std::string& value) {
    Log(Cat(Cat(Cat("[BaseChannel]友盟带参数统计 key:", key), " value:"), value));
}

void BaseChannel::OnEventValue(const std::string& key, std::int32_t value, bool log) {
    // Here the flag decides whether anything happens at all, since the log line is the whole
    // effect.
    if (log) LogUtil::LogFormat("[BaseChannel]友盟时长统计 key:{0} value:{1}", key, value);
}

void BaseChannel::OnProfileSignIn(const std::string& id) { Log(Cat("[BaseChannel]统计玩家登录 id:", id)); }

void BaseChannel::SetPlayerLevel(std::int32_t level) {
    Log(Cat("[BaseChannel]统计玩家等级 level:", std::to_string(level)));
}

void BaseChannel::StartLevel(const std::string& level) { Log(Cat("[BaseChannel]统计开始关卡 level:", level)); }
void BaseChannel::FinishLevel(const std::string& level) { Log(Cat("[BaseChannel]统计关卡通关成功 level:", level)); }
void BaseChannel::FailLevel(const std::string& level) { Log(Cat("[BaseChannel]统计关卡通关失败 level:", level)); }

void BaseChannel::OnFBEvent(const std::string& key) { Log(Cat("[BaseChannel]FB统计 key:", key)); }

void BaseChannel::OnFBEvent(const std::string& key, double value) {
    LogUtil::LogFormat("[BaseChannel]FB统计 key:{0} value:{1}", key, value);
}

void BaseChannel::OnFBEvent(const std::string& key, const std::string& value) {
    LogUtil::LogFormat("[BaseChannel]FB统计 key:{0} value:{1}", key, value);
}

void BaseChannel::OnFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    LogUtil::LogFormat("[BaseChannel]FB统计 key:{0} valueToSum:{1}parametersJson:{2}", key, valueToSum, parametersJson);
}

// Duration and strength are ignored. With the switch never set or stored as 1 the phone vibrates;
// with 0 it does not. HasKey is needed because the fallback of 0 would otherwise make a missing
// key look like "off".
void BaseChannel::Vibrate(std::int64_t /*milliseconds*/, std::int32_t /*amplitude*/) {
    // The player's switch, read as the settings store reads it: on only when never set or stored
    // as 1, so an unreadable value keeps the phone still.
    if (!engine::PlayerPrefs::HasKey(kVibrationPrefsKey) || engine::PlayerPrefs::GetInt(kVibrationPrefsKey, 0) == 1)
        native::Haptics::Vibrate();
}

void BaseChannel::VibrateCancel() { Log("[BaseChannel]取消震动"); }

// The default channel's text cipher is the game's own: Base64 of AES with the default key and
// vector. Name and key mean something only to a platform's protected storage.
std::string BaseChannel::EncryptString(const std::string& name, const std::string& text, const std::string& key) {
    // No tag is added at this level. AndroidChannel puts its own in front of this result.
    return JsonEncryptUtil::EncryptText(name, text, key);
}

std::string BaseChannel::DecryptString(const std::string& name, const std::string& text, const std::string& key) {
    // Expects the text without a tag; AndroidChannel removes "base:" before it calls this.
    return JsonEncryptUtil::DecryptText(name, text, key);
}

void BaseChannel::OnAppsFlyerEvent(const std::string& eventName, const std::string& json) {
    Log(Cat(Cat(Cat("[BaseChannel]appsFlyer 应用内事件:", eventName), " "), json));
}

void BaseChannel::ClickInAppBtn(const std::string& skuId) { Log(Cat("[BaseChannel]点击内购按钮 skuId:", skuId)); }
void BaseChannel::ClickSubscribeBtn(const std::string& skuId) { Log(Cat("[BaseChannel]点击订阅按钮 skuId:", skuId)); }
void BaseChannel::QueryPurchaseHistory() { Log("[BaseChannel]查询订阅购买历史"); }
void BaseChannel::QueryBillingProductDetails(const ProductDetailsData& /*data*/) { Log("[BaseChannel]登录后查询商品属性"); }
void BaseChannel::QueryBillingPurchaseHistory() { Log("[BaseChannel]查询订阅购买历史"); }

bool BaseChannel::IsBillingInitSuccess() {
    Log("[BaseChannel]内购/订阅是否初始化状态: True");
    return true;
}

std::string BaseChannel::GetBillingProductPrice(const std::string& productId) {
    // A fixed placeholder shared with the original price below, so the two never show a discount.
    std::string price = "US $0";
    LogUtil::LogFormat("[BaseChannel]获取现在的购买价格: productID:{0} price:{1}", productId, price);
    return price;
}

std::string BaseChannel::GetBillingProductOriginalPrice(const std::string& productId) {
    std::string price = "US $0";
    LogUtil::LogFormat("[BaseChannel]获取原来的购买价格: productID:{0} price:{1}", productId, price);
    return price;
}

// The search covers the whole id, not just its start: "subs_month" and "vip_subs_1" are both
// treated as subscriptions, while "iap_coins" ends after the log line.
void BaseChannel::LaunchBillingFlow(const std::string& productId) {
    LogUtil::LogFormat("[BaseChannel]调起IAP: productID:{0}", productId);
    // Subscriptions count as bought at once; one-off goods ("iap_") get no answer on a desktop.
    if (productId.find("subs_") == std::string::npos) return;
    // Only the product id is filled in; the other fields keep the defaults of PurchaseData.
    PurchaseData purchase;
    purchase.productId = productId;
    if (auto* receiver = Receiver("LaunchBillingFlow")) receiver->onBillingSubscribePurchased(JsonUtil::ToJson(purchase));
}

// These three do nothing and do not log, so reports and tracking leave no trace on the default
// channel.
void BaseChannel::ReportError(const std::string& /*text*/) {}
void BaseChannel::SetTrackEventTokenMap(const std::string& /*json*/) {}
void BaseChannel::TrackEventByEventKey(const std::string& /*key*/) {}

// Null before Init, after an Init without a root, or whenever the component handle yields nothing,
// so each caller tests the result. The operation name serves only to make the warning traceable.
ChannelCallBackApi* BaseChannel::Receiver(const char* operation) const {
    ChannelCallBackApi* receiver = callBackApi_.Get();
    if (receiver == nullptr) LogUtil::LogWarning(Cat("[BaseChannel]No receiver to answer ", operation));
    return receiver;
}

}  // namespace tovrane::channel
