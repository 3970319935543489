#include "platform/native/iOSApi.h"

#include "platform/native/NativeBridge.h"

namespace tovrane::native {

namespace {
template <typename R = void, typename... Args>
R Call(const char* cls, const char* function, Args&&... args) {
    NativeBridge& bridge = NativeBridge::Instance();
    if (!bridge.IsDefined(cls, function)) throw NativeError(std::string("not implemented: ") + cls + "." + function);
    return bridge.CallStatic<R>(cls, function, std::forward<Args>(args)...);
}
}  // namespace

void iOSChannelApi::init() { Call(iOSChannelApi::kClass, "init"); }
std::string iOSChannelApi::lang() { return Call<std::string>(iOSChannelApi::kClass, "lang"); }
std::string iOSChannelApi::dev_fac() { return Call<std::string>(iOSChannelApi::kClass, "dev_fac"); }
std::string iOSChannelApi::dev_model() { return Call<std::string>(iOSChannelApi::kClass, "dev_model"); }
std::string iOSChannelApi::pg() { return Call<std::string>(iOSChannelApi::kClass, "pg"); }
std::string iOSChannelApi::ver() { return Call<std::string>(iOSChannelApi::kClass, "ver"); }
std::string iOSChannelApi::os_ver() { return Call<std::string>(iOSChannelApi::kClass, "os_ver"); }
std::string iOSChannelApi::channel() { return Call<std::string>(iOSChannelApi::kClass, "channel"); }
std::string iOSChannelApi::aid() { return Call<std::string>(iOSChannelApi::kClass, "aid"); }
std::string iOSChannelApi::umid() { return Call<std::string>(iOSChannelApi::kClass, "umid"); }
std::string iOSChannelApi::idfa() { return Call<std::string>(iOSChannelApi::kClass, "idfa"); }
std::string iOSChannelApi::ids() { return Call<std::string>(iOSChannelApi::kClass, "ids"); }
std::string iOSChannelApi::network() { return Call<std::string>(iOSChannelApi::kClass, "network"); }
std::string iOSChannelApi::getAppName() { return Call<std::string>(iOSChannelApi::kClass, "getAppName"); }
std::int32_t iOSChannelApi::sdk_int() { return Call<std::int32_t>(iOSChannelApi::kClass, "sdk_int"); }
std::int32_t iOSChannelApi::ver_code() { return Call<std::int32_t>(iOSChannelApi::kClass, "ver_code"); }
std::int32_t iOSChannelApi::buildType() { return Call<std::int32_t>(iOSChannelApi::kClass, "buildType"); }
bool iOSChannelApi::isRoot() { return Call<bool>(iOSChannelApi::kClass, "isRoot"); }
bool iOSChannelApi::isProxy() { return Call<bool>(iOSChannelApi::kClass, "isProxy"); }
bool iOSChannelApi::isVPN() { return Call<bool>(iOSChannelApi::kClass, "isVPN"); }
bool iOSChannelApi::debug() { return Call<bool>(iOSChannelApi::kClass, "debug"); }
bool iOSChannelApi::isNetworkAvailable() { return Call<bool>(iOSChannelApi::kClass, "isNetworkAvailable"); }
void iOSChannelApi::sendUID(const std::string& uid) { Call(iOSChannelApi::kClass, "sendUID", uid); }
void iOSChannelApi::directorInitSuccess() { Call(iOSChannelApi::kClass, "directorInitSuccess"); }
void iOSChannelApi::hideSplashPage() { Call(iOSChannelApi::kClass, "hideSplashPage"); }
void iOSChannelApi::rate() { Call(iOSChannelApi::kClass, "rate"); }
void iOSChannelApi::showBannerAdView() { Call(iOSChannelApi::kClass, "showBannerAdView"); }
void iOSChannelApi::hideBannerAdView() { Call(iOSChannelApi::kClass, "hideBannerAdView"); }
void iOSChannelApi::showCenterBannerAdView() { Call(iOSChannelApi::kClass, "showCenterBannerAdView"); }
void iOSChannelApi::hideCenterBannerAdView() { Call(iOSChannelApi::kClass, "hideCenterBannerAdView"); }
void iOSChannelApi::feedback(const std::string& mailBox) { Call(iOSChannelApi::kClass, "feedback", mailBox); }
void iOSChannelApi::updateApp(const std::string& json) { Call(iOSChannelApi::kClass, "updateApp", json); }
void iOSChannelApi::toast(const std::string& s) { Call(iOSChannelApi::kClass, "toast", s); }
void iOSChannelApi::preLoadInterstitialAd(const std::string& placementKey) { Call(iOSChannelApi::kClass, "preLoadInterstitialAd", placementKey); }
void iOSChannelApi::showInterstitialAd(const std::string& placementKey) { Call(iOSChannelApi::kClass, "showInterstitialAd", placementKey); }
void iOSChannelApi::preLoadVideoAd(const std::string& placementKey) { Call(iOSChannelApi::kClass, "preLoadVideoAd", placementKey); }
bool iOSChannelApi::isPreLoadIntersititialAd(const std::string& placementKey) { return Call<bool>(iOSChannelApi::kClass, "isPreLoadIntersititialAd", placementKey); }
bool iOSChannelApi::isPreLoadVideoAdSuccess(const std::string& placementKey) { return Call<bool>(iOSChannelApi::kClass, "isPreLoadVideoAdSuccess", placementKey); }
void iOSChannelApi::showVideoAd(const std::string& placementKey, std::int32_t viewId) { Call(iOSChannelApi::kClass, "showVideoAd", placementKey, viewId); }
void iOSChannelApi::onEvent(const std::string& key) { Call(iOSChannelApi::kClass, "onEvent", key); }
void iOSChannelApi::onEventParam(const std::string& key, const std::string& value) { Call(iOSChannelApi::kClass, "onEventParam", key, value); }
void iOSChannelApi::onEventValue(const std::string& key, std::int32_t value) { Call(iOSChannelApi::kClass, "onEventValue", key, value); }
void iOSChannelApi::onProfileSignIn(const std::string& inviteCode) { Call(iOSChannelApi::kClass, "onProfileSignIn", inviteCode); }

void iOSCoreSDKApi::onLoginSuccess(const std::string& uid, const std::string& url) { Call(iOSCoreSDKApi::kClass, "onLoginSuccess", uid, url); }
void iOSCoreSDKApi::logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name, const std::string& eventname, double revenue) { Call(iOSCoreSDKApi::kClass, "logAd", sdk, type, id, name, eventname, revenue); }
void iOSCoreSDKApi::logUserEvent(const std::string& e, std::int32_t times) { Call(iOSCoreSDKApi::kClass, "logUserEvent", e, times); }
void iOSCoreSDKApi::logUserStatus(const std::string& name, const std::string& value) { Call(iOSCoreSDKApi::kClass, "logUserStatus", name, value); }
void iOSCoreSDKApi::logNormal(const std::string& name, const std::string& value) { Call(iOSCoreSDKApi::kClass, "logNormal", name, value); }
void iOSCoreSDKApi::logNormalForJson(const std::string& name, const std::string& mapJsonStr) { Call(iOSCoreSDKApi::kClass, "logNormalForJson", name, mapJsonStr); }

}  // namespace tovrane::native
