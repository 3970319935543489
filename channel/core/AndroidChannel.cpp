/*
 * Turns channel operations into calls on the Android-side plug-in object. InitPlatform finds that
 * object and the name prefix first; after that an operation usually logs itself and goes through
 * CallVoidApi or CallReturnApi, which add the object and the cached full name and absorb failures.
 * Results that arrive later are not handled here: a login or an advert is only started. The
 * operations that do more than forward are BuildType, which checks the range of the answer, the
 * two advert configurations, which stop on empty text, and the cipher pair, which tags its output
 * so that decryption can pick the matching cipher.
 */
#include "channel/core/AndroidChannel.h"

#include <string_view>

#include "channel/core/ChannelText.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/util/JsonUtil.h"
#include "platform/native/RuntimePlatform.h"

namespace tovrane::channel {

namespace {
void Log(std::string_view text) { LogUtil::Log(text); }
// Searching backwards from position 0 can match only at the very start, so the rest of a long text
// is never scanned.
bool StartsWith(const std::string& text, std::string_view head) { return text.rfind(head, 0) == 0; }
}  // namespace

void AndroidChannel::SetChannelName() { channelName_ = std::string(channel::ChannelName::Android); }

// Has to run before the first operation: FullName builds names from prefix_ and keeps them, so a
// prefix assigned later would not reach names already cached.
void AndroidChannel::InitPlatform() {
    className_ = AppSetting::AndroidPlayerClass;
    prefix_ = AppConfig::NativeTag;
    // Clearing first means that a run off Android ends with no object, and Object() then throws
    // for every operation instead of using a stale handle.
    bridgeObject_.reset();
    if (!native::RuntimePlatform::IsAndroid()) return;
    // The engine's own player class exposes its running activity, and no "init" is sent to it. Any
    // other configured class is expected to offer a static "Instance" and an "init" method.
    if (className_ == kEnginePlayerClass) {
        bridgeObject_ = Bridge().GetStaticField(className_, "currentActivity");
        return;
    }
    bridgeObject_ = Bridge().GetStaticField(className_, "Instance");
    // Without an instance there is nothing to initialise. The channel stays usable, with each
    // later call logged and answered by its default.
    if (!bridgeObject_) return;
    try {
        // "init" is called by its bare name, without the prefix that FullName adds to the
        // operations. If it throws, the error is logged and bridgeObject_ stays set, so later
        // operations are still attempted.
        Bridge().CallStatic(*bridgeObject_, "init");
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("[AndroidChannel]CallVoidApi Exception: ") + e.what());
    }
}

const std::string& AndroidChannel::Object() const {
    // The exception is meant for the guarded templates in the header, which evaluate Object()
    // inside their try block. A call from elsewhere needs a guard of its own.
    if (!bridgeObject_) throw native::NativeError("no Android-side object");
    return *bridgeObject_;
}

// Returns the cached "<prefix>_<name>", building it on first use: with the prefix "app", "toast"
// becomes "app_toast". The reference stays valid as the map grows, because unordered_map does not
// move its elements on a rehash.
const std::string& AndroidChannel::FullName(const std::string& name) {
    auto it = fullNames_.find(name);
    if (it != fullNames_.end()) return it->second;
    // Counted only on a cache miss, so repeating an operation leaves the number unchanged.
    ++namesBuilt_;
    return fullNames_.emplace(name, prefix_ + "_" + name).first->second;
}

std::optional<std::string> AndroidChannel::Lang() { return CallReturnApi<std::string>("lang"); }
std::string AndroidChannel::DevFac() { return CallReturnApi<std::string>("dev_fac"); }
// Answers 0 when the call fails. The cipher methods below rely on this, since 0 lies under
// kNativeCipherSdkInt and therefore selects the base cipher.
std::int32_t AndroidChannel::SdkInt() { return CallReturnApi<std::int32_t>("sdk_int"); }
std::string AndroidChannel::DevModel() { return CallReturnApi<std::string>("dev_model"); }
bool AndroidChannel::IsRoot() { return CallReturnApi<bool>("isRoot"); }
bool AndroidChannel::IsProxy() { return CallReturnApi<bool>("isProxy"); }
bool AndroidChannel::IsVPN() { return CallReturnApi<bool>("isVPN"); }
// The plug-in's answer passes through ReleasePackageName before callers see it, so this value can
// differ from what "pg" returned.
std::string AndroidChannel::PackageName() { return ReleasePackageName(CallReturnApi<std::string>("pg")); }
std::int32_t AndroidChannel::VerCode() { return CallReturnApi<std::int32_t>("ver_code"); }
std::string AndroidChannel::Ver() { return CallReturnApi<std::string>("ver"); }
std::string AndroidChannel::OsVer() { return CallReturnApi<std::string>("os_ver"); }
std::string AndroidChannel::ChannelCode() { return CallReturnApi<std::string>("channel"); }
std::string AndroidChannel::Imsi() { return CallReturnApi<std::string>("imsi"); }
std::string AndroidChannel::Aid() { return CallReturnApi<std::string>("aid"); }
std::string AndroidChannel::Umid() { return CallReturnApi<std::string>("umid"); }
std::string AndroidChannel::Idfa() { return CallReturnApi<std::string>("idfa"); }
std::string AndroidChannel::Ids() { return CallReturnApi<std::string>("ids"); }
std::string AndroidChannel::Hash() { return CallReturnApi<std::string>("hash"); }
bool AndroidChannel::IsDebug() { return CallReturnApi<bool>("debug"); }

BuildType AndroidChannel::BuildType() {
    // With the switch off the plug-in is not asked at all, and the answer is always Release.
    if (!AppConfig::ReadNativeBuildType) return BuildType::Release;
    // A failed or unknown answer must not open the debug tools in production.
    const std::optional<std::int32_t> answer = TryCallReturnApi<std::int32_t>("buildType");
    // The comparison is made on the integer, before the cast, so only values from Debug to All,
    // both included, become an enum value. A new build type outside that span would be read as
    // Release until these bounds move.
    if (!answer || *answer < static_cast<std::int32_t>(BuildType::Debug) ||
        *answer > static_cast<std::int32_t>(BuildType::All))
        return BuildType::Release;
    // The channel:: qualifier is required: inside this class the bare name BuildType finds the
    // member function, not the enum. In front of "::", as in BuildType::Release, lookup skips
    // functions and the bare name works.
    return static_cast<channel::BuildType>(*answer);
}

std::string AndroidChannel::Network() { return CallReturnApi<std::string>("network"); }
bool AndroidChannel::IsNetworkAvailable() { return CallReturnApi<bool>("isNetworkAvailable"); }

std::string AndroidChannel::GetCountry() {
    // Asked before logging so that the log line can show the answer. A failed call logs its error
    // first and then an empty country.
    std::string country = CallReturnApi<std::string>("getCountry");
    Log(Cat("[AndroidChannel]getCountry: ", country));
    return country;
}

std::string AndroidChannel::GetFirebaseToken() {
    Log("[AndroidChannel]获取FirebaseToken");
    return CallReturnApi<std::string>("getFirebaseToken");
}

bool AndroidChannel::FirebaseIsLogin() {
    Log("[AndroidChannel]验证是否登入firebase");
    return CallReturnApi<bool>("firebaseIsLogin");
}

std::string AndroidChannel::GetAdWords() {
    Log("[AndroidChannel]获取AdWords (安装来源)");
    return CallReturnApi<std::string>("getAdWords");
}

void AndroidChannel::ClearAdWords() {
    Log("[AndroidChannel]清除AdWords (安装来源)");
    CallVoidApi("clearAdWords");
}

void AndroidChannel::FirebaseSignOut() {
    Log("[AndroidChannel]登出firebase");
    CallVoidApi("firebaseSignOut");
}

void AndroidChannel::AccountKitTokenCheck(const std::string& mobile) {
    Log("[AndroidChannel]验证手机号");
    // Only starts the check. There is no return value, so the outcome has to come back by another
    // route than this call.
    CallVoidApi("accountKitTokenCheck", mobile);
}

void AndroidChannel::FacebookLogin() {
    Log("[AndroidChannel]登入facebook");
    CallVoidApi("facebookLogin");
}

void AndroidChannel::GoogleLogin() {
    Log("[AndroidChannel]登入google");
    CallVoidApi("googleLogin");
}

void AndroidChannel::SendUID(const std::string& uid) {
    Log(Cat("[AndroidChannel]发送UID: ", uid));
    CallVoidApi("sendUID", uid);
}

void AndroidChannel::DirectorInitSuccess() {
    Log("[AndroidChannel]通知客户端场景已经初始化");
    CallVoidApi("directorInitSuccess");
}

std::string AndroidChannel::GetAppName() {
    std::string name = CallReturnApi<std::string>("getAppName");
    Log(Cat("[AndroidChannel]getAppName: ", name));
    return name;
}

void AndroidChannel::HideSplashPage() {
    Log("[AndroidChannel]隐藏闪屏");
    CallVoidApi("hideSplashPage");
}

void AndroidChannel::Feedback(const std::string& mailBox) {
    Log("[AndroidChannel]邮箱反馈 (只传邮箱)");
    CallVoidApi("feedback", mailBox);
}

void AndroidChannel::Copy(const std::string& text, const std::string& hint) {
    Log(Cat(Cat(Cat("[AndroidChannel]拷贝到剪切板 copy:", text), " hint："), hint));
    // Both texts go to the plug-in, in this order. The base version uses the hint only in its log
    // line.
    CallVoidApi("copy", text, hint);
}

void AndroidChannel::Share(const std::string& jsonShareContent) {
    Log(Cat("[AndroidChannel]分享 jsonShareContent:", jsonShareContent));
    CallVoidApi("share", jsonShareContent);
}

void AndroidChannel::Toast(const std::string& text) {
    Log(Cat("[AndroidChannel]消息框:", text));
    CallVoidApi("toast", text);
}

void AndroidChannel::OpenAppInStore() {
    Log("[AndroidChannel]跳转商店App界面");
    CallVoidApi("openAppInGooglePlay");
}

void AndroidChannel::UpdateApp(const std::string& json) {
    Log(Cat("[AndroidChannel]跳转到GooglePlay更新App json:", json));
    CallVoidApi("updateApp", json);
}

void AndroidChannel::SetAdConfig(const std::string& adsConfig) {
    // Empty text ends here with a log line, so the plug-in keeps whatever configuration it already
    // had. Passing an empty string is therefore not a way to clear it.
    if (adsConfig.empty()) return Log("[AndroidChannel]设置广告配置 配置为空");
    Log(Cat("[AndroidChannel]设置广告配置 adsConfig:", adsConfig));
    CallVoidApi("setAdConfig", adsConfig);
}

void AndroidChannel::SetAdLimitConfig(const std::string& adLimitJson) {
    // The same rule as for SetAdConfig: empty limits are logged and never sent.
    if (adLimitJson.empty()) return Log("[AndroidChannel]设置广告限制配置 配置为空");
    Log(Cat("[AndroidChannel]设置广告限制配置 adLimitJson:", adLimitJson));
    CallVoidApi("setAdLimitConfig", adLimitJson);
}

void AndroidChannel::SetInterstitialAdInterval(std::int32_t timeInterval) {
    Log(Cat("[AndroidChannel]设置插屏时间间隔 timeInterval:", std::to_string(timeInterval)));
    // The interval is forwarded as a 32-bit integer without conversion or range check, so its unit
    // is whatever the plug-in's method expects.
    CallVoidApi("setIntstitlAdInterval", timeInterval);
}

void AndroidChannel::PreLoadInterstitialAd(const std::string& placementKey) {
    Log(Cat("[AndroidChannel]缓存插屏广告 placementKey:", placementKey));
    CallVoidApi("preLoadInterstitialAd", placementKey);
}

bool AndroidChannel::IsPreLoadInterstitialAd(const std::string& placementKey) {
    // False covers both "not loaded yet" and "the call failed"; only the error log tells them
    // apart.
    bool isPreLoad = CallReturnApi<bool>("isPreLoadIntersititialAd", placementKey);
    LogUtil::LogFormat("[AndroidChannel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, isPreLoad);
    return isPreLoad;
}

void AndroidChannel::ShowInterstitialAd(const std::string& placementKey) {
    Log(Cat("[AndroidChannel]显示插屏广告 placementKey:", placementKey));
    CallVoidApi("showInterstitialAd", placementKey);
}

void AndroidChannel::PreLoadVideoAd(const std::string& placementKey) {
    Log(Cat("[AndroidChannel]缓存视频广告 placementKey:", placementKey));
    CallVoidApi("preLoadVideoAd", placementKey);
}

bool AndroidChannel::IsPreLoadVideoAdSuccess(const std::string& placementKey) {
    bool ready = CallReturnApi<bool>("isPreLoadVideoAdSuccess", placementKey);
    LogUtil::LogFormat("[AndroidChannel]视频广告是否缓存成功 placementKey:{0} {1}", placementKey, ready);
    return ready;
}

// The view id is accepted to match the base signature but is not sent; the plug-in receives the
// placement alone.
void AndroidChannel::ShowVideoAd(const std::string& placementKey, std::int32_t /*viewId*/) {
    Log(Cat("[AndroidChannel]展示视频广告 placementKey:", placementKey));
    CallVoidApi("showVideoAd", placementKey);
}

void AndroidChannel::ShowBannerAdView() {
    Log("[AndroidChannel]显示底部横幅广告");
    CallVoidApi("showBannerAdView");
}

void AndroidChannel::HideBannerAdView() {
    Log("[AndroidChannel]隐藏底部横幅广告");
    CallVoidApi("hideBannerAdView");
}

void AndroidChannel::ShowCenterBannerAd() {
    Log("[AndroidChannel]显示中部横幅广告");
    CallVoidApi("showCenterBannerAd");
}

void AndroidChannel::HideCenterBannerAd() {
    Log("[AndroidChannel]隐藏中部横幅广告");
    CallVoidApi("hideCenterBannerAd");
}

void AndroidChannel::OpenFyber() {
    Log("[AndroidChannel]打开Fyber积分墙");
    CallVoidApi("openFyber");
}

void AndroidChannel::OpenIronsource() {
    Log("[AndroidChannel]打开Ironsource积分墙");
    CallVoidApi("openIronsource");
}

void AndroidChannel::OpenTayjor() {
    Log("[AndroidChannel]打开Tayjor积分墙");
    CallVoidApi("openTayjor");
}

void AndroidChannel::OpenAppInStoreByPackage(const std::string& pg) {
    Log(Cat("[AndroidChannel]跳转Google Play商店 pg:", pg));
    // Rate() in the base class also ends up here, because it calls this virtual method with the
    // package name.
    CallVoidApi("openAppInGooglePlayByPg", pg);
}

void AndroidChannel::OpenWebPage(const std::string& url) {
    Log(Cat("[AndroidChannel]跳转网页 url:", url));
    CallVoidApi("openWebPage", url);
}

void AndroidChannel::OpenApp(const std::string& pg) {
    Log(Cat("[AndroidChannel]打开应用 pg:", pg));
    CallVoidApi("openApp", pg);
}

void AndroidChannel::OnEvent(const std::string& key) {
    Log(Cat("[AndroidChannel]友盟不带参数统计 key:", key));
    CallVoidApi("onEvent", key);
}

void AndroidChannel::OnEventParam(const std::string& key, const std::string& value) {
    Log(Cat(Cat(Cat("[AndroidChannel]友盟带参数统计 key:", key), " value:"), value));
    CallVoidApi("onEventParam", key, value);
}

void AndroidChannel::OnEventValue(const std::string& key, std::int32_t value, bool log) {
    // The flag silences only the log line. The event itself is sent either way, which suits
    // callers that report often.
    if (log) LogUtil::LogFormat("[AndroidChannel]友盟时长统计 key:{0} value:{1}", key, value);
    CallVoidApi("onEventValue", key, value);
}

void AndroidChannel::OnProfileSignIn(const std::string& id) {
    Log(Cat("[AndroidChannel]统计玩家登录 id : ", id));
    CallVoidApi("onProfileSignIn", id);
}

void AndroidChannel::SetPlayerLevel(std::int32_t level) {
    Log(Cat("[AndroidChannel]统计玩家等级 level : ", std::to_string(level)));
    CallVoidApi("setPlayerLevel", level);
}

void AndroidChannel::StartLevel(const std::string& level) {
    Log(Cat("[AndroidChannel]统计开始关卡 level : ", level));
    CallVoidApi("startLevel", level);
}

void AndroidChannel::FinishLevel(const std::string& level) {
    Log(Cat("[AndroidChannel]统计关卡通关成功 level : ", level));
    CallVoidApi("finishLevel", level);
}

void AndroidChannel::FailLevel(const std::string& level) {
    Log(Cat("[AndroidChannel]统计关卡通关失败 level : ", level));
    CallVoidApi("failLevel", level);
}

void AndroidChannel::OnFBEvent(const std::string& key) {
    Log(Cat("[AndroidChannel]FB统计 key:", key));
    CallVoidApi("onFBEvent", key);
}

void AndroidChannel::OnFBEvent(const std::string& key, double value) {
    LogUtil::LogFormat("[AndroidChannel]FB统计 key:{0} value:{1}", key, value);
    // The four overloads share the operation name "onFBEvent", so the plug-in can tell them apart
    // only by the number and kind of the arguments. Changing a parameter type here changes which
    // method is looked for over there.
    CallVoidApi("onFBEvent", key, value);
}

void AndroidChannel::OnFBEvent(const std::string& key, const std::string& value) {
    LogUtil::LogFormat("[AndroidChannel]FB统计 key:{0} value:{1}", key, value);
    CallVoidApi("onFBEvent", key, value);
}

void AndroidChannel::OnFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    LogUtil::LogFormat("[AndroidChannel]FB统计 key:{0} valueToSum:{1}parametersJson:{2}", key, valueToSum,
                       parametersJson);
    CallVoidApi("onFBEvent", key, valueToSum, parametersJson);
}

void AndroidChannel::Vibrate(std::int64_t milliseconds, std::int32_t amplitude) {
    // The duration goes over as 64 bits and the strength as 32. Keep these widths, since a wrong
    // argument kind makes the call fail. Unlike most operations, this one writes no log line.
    CallVoidApi("vibrate", milliseconds, amplitude);
}

void AndroidChannel::VibrateCancel() { CallVoidApi("virateCancel"); }

// Encrypts with the base cipher below SDK 23 and with the plug-in from 23 on, and puts the
// matching tag in front. On SDK 22 the result starts with "base:", on SDK 23 with "android:".
std::string AndroidChannel::EncryptString(const std::string& name, const std::string& text, const std::string& key) {
    if (SdkInt() < kNativeCipherSdkInt) return kBaseCipherTag + BaseChannel::EncryptString(name, text, key);
    return kNativeCipherTag + CallReturnApi<std::string>("encryptedString", name, text, key);
}

// The tag decides, not the present SDK level, so text written before an OS upgrade still reaches
// the cipher that made it. For "base:abc" the five tag characters are cut and "abc" is decrypted
// by the base class.
std::string AndroidChannel::DecryptString(const std::string& name, const std::string& text, const std::string& key) {
    const std::string_view base = kBaseCipherTag;
    const std::string_view native = kNativeCipherTag;
    if (StartsWith(text, base)) return BaseChannel::DecryptString(name, text.substr(base.size()), key);
    if (StartsWith(text, native))
        return CallReturnApi<std::string>("decryptedString", name, text.substr(native.size()), key);
    // Untagged text predates the tags: the cipher the device would have picked then.
    if (SdkInt() < kNativeCipherSdkInt) return BaseChannel::DecryptString(name, text, key);
    // Reached by untagged text on SDK 23 or later. The text is passed whole, as there is no tag to
    // cut.
    return CallReturnApi<std::string>("decryptedString", name, text, key);
}

void AndroidChannel::OnAppsFlyerEvent(const std::string& eventName, const std::string& json) {
    Log(Cat(Cat(Cat("[AndroidChannel]appsFlyer 应用内事件:", eventName), " "), json));
    CallVoidApi("onAppsFlyerEvent", eventName, json);
}

void AndroidChannel::ClickInAppBtn(const std::string& skuId) {
    Log(Cat("[AndroidChannel]点击内购按钮 skuId:", skuId));
    CallVoidApi("clickInAppBtn", skuId);
}

void AndroidChannel::ClickSubscribeBtn(const std::string& skuId) {
    Log(Cat("[AndroidChannel]点击订阅按钮 skuId:", skuId));
    CallVoidApi("clickSubscribeBtn", skuId);
}

void AndroidChannel::QueryPurchaseHistory() {
    Log("[AndroidChannel]查询订阅购买历史");
    CallVoidApi("queryPurchaseHistory");
}

void AndroidChannel::QueryBillingProductDetails(const ProductDetailsData& data) {
    Log("[AndroidChannel]登录后查询商品属性");
    // The product data crosses the bridge as one JSON string, so its field names are part of the
    // contract with the plug-in.
    CallVoidApi("queryBillingProductDetails", JsonUtil::ToJson(data));
}

void AndroidChannel::QueryBillingPurchaseHistory() {
    Log("[AndroidChannel]查询订阅购买历史");
    CallVoidApi("queryBillingPurchaseHistory");
}

bool AndroidChannel::IsBillingInitSuccess() {
    // False also stands for a failed call, so a caller sees billing as not ready when there is no
    // plug-in.
    bool ready = CallReturnApi<bool>("isBillingInitSuccess");
    LogUtil::LogFormat("[AndroidChannel]内购/订阅是否初始化状态: {0}", ready);
    return ready;
}

std::string AndroidChannel::GetBillingProductPrice(const std::string& productId) {
    // The price is text and is handed on exactly as received. An empty string means that the call
    // failed or that the plug-in had nothing to give.
    std::string price = CallReturnApi<std::string>("getBillingProductPrice", productId);
    LogUtil::LogFormat("[AndroidChannel]获取现在的购买价格: productID:{0} price:{1}", productId, price);
    return price;
}

std::string AndroidChannel::GetBillingProductOriginalPrice(const std::string& productId) {
    std::string price = CallReturnApi<std::string>("getBillingProductOriginalPrice", productId);
    LogUtil::LogFormat("[AndroidChannel]获取原来的购买价格: productID:{0} price:{1}", productId, price);
    return price;
}

void AndroidChannel::LaunchBillingFlow(const std::string& productId) {
    LogUtil::LogFormat("[AndroidChannel]调起IAP: productID:{0}", productId);
    CallVoidApi("launchBillingFlow", productId);
}

// No log line before these three calls; only a failure shows up in the log.
void AndroidChannel::ReportError(const std::string& text) { CallVoidApi("reportError", text); }
void AndroidChannel::SetTrackEventTokenMap(const std::string& json) { CallVoidApi("setTrackEventTokenMap", json); }
void AndroidChannel::TrackEventByEventKey(const std::string& key) { CallVoidApi("trackEventByEventKey", key); }

}  // namespace tovrane::channel
