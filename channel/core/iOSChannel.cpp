/*
 * Forwards the channel's calls to the native iOS functions through one wrapper, which turns an
 * exception into a log line and a default answer. Most actions write a trace line first and then
 * call the native side, while queries that log do so after the answer is in. The answers steer the
 * callers: a false from a readiness query makes the channel manager preload an ad or decline to
 * show it.
 */
#include "channel/core/iOSChannel.h"

#include <exception>
#include <string_view>
#include <type_traits>

#include "channel/core/ChannelText.h"
#include "framework/log/LogUtil.h"
#include "platform/native/iOSApi.h"

namespace tovrane::channel {

namespace api = native::iOSChannelApi;

namespace {
void Log(std::string_view text) { LogUtil::Log(text); }

// The answer of the native function, or the type's default when it fails.
template <typename F>
auto Native(const char* function, F&& call) {
    using R = decltype(call());
    // Only exceptions derived from std::exception are caught; anything else passes through to the
    // caller.
    try {
        return call();
    } catch (const std::exception& e) {
        // A failure inside rate, for example, reads "[iOSChannel]rate Exception: " followed by the
        // exception's text.
        LogUtil::LogError(Cat(Cat(Cat("[iOSChannel]", function), " Exception: "), e.what()));
        // R{} value-initialises the answer, so a failed number is 0 and a failed flag is false
        // rather than indeterminate. For a void function there is nothing to return and control
        // simply leaves the handler.
        if constexpr (!std::is_void_v<R>) return R{};
    }
}
}  // namespace

// Turns the function's name into the text for the error line and wraps the call in a lambda.
// Capturing by reference is sound because Native runs the lambda before it returns.
// TOVRANE_IOS(rate) becomes Native("rate", [&] { return api::rate(); }).
#define TOVRANE_IOS(function, ...) Native(#function, [&] { return api::function(__VA_ARGS__); })

void iOSChannel::SetChannelName() { channelName_ = std::string(channel::ChannelName::iOS); }

std::optional<std::string> iOSChannel::Lang() { return TOVRANE_IOS(lang); }
std::string iOSChannel::DevFac() { return TOVRANE_IOS(dev_fac); }
std::int32_t iOSChannel::SdkInt() { return TOVRANE_IOS(sdk_int); }
std::string iOSChannel::DevModel() { return TOVRANE_IOS(dev_model); }
bool iOSChannel::IsRoot() { return TOVRANE_IOS(isRoot); }
bool iOSChannel::IsProxy() { return TOVRANE_IOS(isProxy); }
bool iOSChannel::IsVPN() { return TOVRANE_IOS(isVPN); }

// The native answer goes through ReleasePackageName before it is returned, so callers may see a
// different name from the one the system reports.
std::string iOSChannel::PackageName() { return ReleasePackageName(TOVRANE_IOS(pg)); }

std::int32_t iOSChannel::VerCode() { return TOVRANE_IOS(ver_code); }
std::string iOSChannel::Ver() { return TOVRANE_IOS(ver); }
std::string iOSChannel::OsVer() { return TOVRANE_IOS(os_ver); }
std::string iOSChannel::ChannelCode() { return TOVRANE_IOS(channel); }
std::string iOSChannel::Aid() { return TOVRANE_IOS(aid); }
std::string iOSChannel::Umid() { return TOVRANE_IOS(umid); }
std::string iOSChannel::Idfa() { return TOVRANE_IOS(idfa); }
std::string iOSChannel::Ids() { return TOVRANE_IOS(ids); }
bool iOSChannel::IsDebug() { return TOVRANE_IOS(debug); }

BuildType iOSChannel::BuildType() {
    // A failed or unknown answer must not open the debug tools in production.
    const std::int32_t answer = TOVRANE_IOS(buildType);
    // The range is checked on the plain integer, before the cast, with both ends included: Debug
    // and All themselves are accepted and anything outside them becomes Release.
    if (answer < static_cast<std::int32_t>(BuildType::Debug) || answer > static_cast<std::int32_t>(BuildType::All))
        return BuildType::Release;
    // Inside this class the bare name BuildType finds the member function, so the cast reaches the
    // enum through its namespace. Before "::" the lookup skips functions, which is why
    // BuildType::Release works unqualified.
    return static_cast<channel::BuildType>(answer);
}

std::string iOSChannel::Network() { return TOVRANE_IOS(network); }
bool iOSChannel::IsNetworkAvailable() { return TOVRANE_IOS(isNetworkAvailable); }

void iOSChannel::SendUID(const std::string& uid) {
    // Logged ahead of the native call, so the trace is there even when the call fails and its
    // error line follows.
    Log(Cat("[iOSChannel]发送UID: ", uid));
    TOVRANE_IOS(sendUID, uid);
}

void iOSChannel::DirectorInitSuccess() {
    Log("[iOSChannel]通知客户端场景已经初始化");
    TOVRANE_IOS(directorInitSuccess);
}

std::string iOSChannel::GetAppName() {
    // After a failed call this is the default value, which is still logged and returned.
    std::string name = TOVRANE_IOS(getAppName);
    Log(Cat("[iOSChannel]getAppName: ", name));
    return name;
}

void iOSChannel::HideSplashPage() {
    Log("[iOSChannel]隐藏闪屏");
    TOVRANE_IOS(hideSplashPage);
}

void iOSChannel::Feedback(const std::string& mailBox) {
    Log("[iOSChannel]feedback");
    TOVRANE_IOS(feedback, mailBox);
}

void iOSChannel::Rate() {
    Log("[iOSChannel]跳转商店App界面");
    TOVRANE_IOS(rate);
}

void iOSChannel::UpdateApp(const std::string& json) {
    Log("[iOSChannel]updateApp");
    TOVRANE_IOS(updateApp, json);
}

void iOSChannel::Toast(const std::string& text) {
    Log("[iOSChannel]toast");
    TOVRANE_IOS(toast, text);
}

void iOSChannel::PreLoadInterstitialAd(const std::string& placementKey) {
    Log(Cat("[iOSChannel]缓存插屏广告 placementKey:", placementKey));
    TOVRANE_IOS(preLoadInterstitialAd, placementKey);
}

bool iOSChannel::IsPreLoadInterstitialAd(const std::string& placementKey) {
    // The native function's name is spelled differently from this method's and has to match its
    // declaration. A failed call counts as not loaded.
    bool isPreLoad = TOVRANE_IOS(isPreLoadIntersititialAd, placementKey);
    LogUtil::LogFormat("[iOSChannel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, isPreLoad);
    return isPreLoad;
}

void iOSChannel::ShowInterstitialAd(const std::string& placementKey) {
    Log(Cat("[iOSChannel]显示插屏广告 placementKey:", placementKey));
    TOVRANE_IOS(showInterstitialAd, placementKey);
}

void iOSChannel::PreLoadVideoAd(const std::string& placementKey) {
    Log(Cat("[iOSChannel]缓存视频广告 placementKey:", placementKey));
    TOVRANE_IOS(preLoadVideoAd, placementKey);
}

bool iOSChannel::IsPreLoadVideoAdSuccess(const std::string& placementKey) {
    // False covers both "still loading" and "the native call failed"; the channel manager reacts
    // to either by asking for a preload.
    bool ready = TOVRANE_IOS(isPreLoadVideoAdSuccess, placementKey);
    LogUtil::LogFormat("[iOSChannel]视频广告是否缓存成功 placementKey: {0} {1}", placementKey, ready);
    return ready;
}

void iOSChannel::ShowVideoAd(const std::string& placementKey, std::int32_t /*viewId*/) {
    Log(Cat("[iOSChannel]展示视频广告 placementKey:", placementKey));
    // The view id given by the caller is not used: the native function is passed 0 each time.
    TOVRANE_IOS(showVideoAd, placementKey, 0);
}

void iOSChannel::ShowBannerAdView() {
    Log("[iOSChannel]显示底部横幅广告");
    TOVRANE_IOS(showBannerAdView);
}

void iOSChannel::HideBannerAdView() {
    Log("[iOSChannel]隐藏底部横幅广告");
    TOVRANE_IOS(hideBannerAdView);
}

void iOSChannel::ShowCenterBannerAd() {
    Log("[iOSChannel]显示中部横幅广告");
    TOVRANE_IOS(showCenterBannerAdView);
}

void iOSChannel::HideCenterBannerAd() {
    Log("[iOSChannel]隐藏中部横幅广告");
    TOVRANE_IOS(hideCenterBannerAdView);
}

void iOSChannel::OnEvent(const std::string& key) {
    Log(Cat("[iOSChannel]友盟不带参数统计 key:", key));
    TOVRANE_IOS(onEvent, key);
}

void iOSChannel::OnEventParam(const std::string& key, const std::string& value) {
    Log(Cat(Cat(Cat("[iOSChannel]友盟带参数统计 key:", key), " value:"), value));
    TOVRANE_IOS(onEventParam, key, value);
}

void iOSChannel::OnEventValue(const std::string& key, std::int32_t value, bool log) {
    // The flag silences only the trace line; the event itself is sent either way.
    if (log) Log(Cat(Cat(Cat("[iOSChannel]友盟时长统计 key:", key), " value:"), std::to_string(value)));
    TOVRANE_IOS(onEventValue, key, value);
}

void iOSChannel::OnProfileSignIn(const std::string& id) {
    Log("[iOSChannel]onProfileSignIn");
    TOVRANE_IOS(onProfileSignIn, id);
}

#undef TOVRANE_IOS

}  // namespace tovrane::channel
