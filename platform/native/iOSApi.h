#pragma once
// The native iOS functions the iOS channel and the iOS core SDK call. No iOS code is linked in this
// build: each function reaches the simulated native side under its group's class name ("iOSChannelApi",
// "iOSCoreSDKApi") and, unless a test defines it there, fails with a not-implemented NativeError.
#include <cstdint>
#include <string>

namespace tovrane::native {

namespace iOSChannelApi {
inline constexpr const char* kClass = "iOSChannelApi";
void init();
std::string lang();
std::string dev_fac();
std::string dev_model();
std::string pg();
std::string ver();
std::string os_ver();
std::string channel();
std::string aid();
std::string umid();
std::string idfa();
std::string ids();
std::string network();
std::string getAppName();
std::int32_t sdk_int();
std::int32_t ver_code();
std::int32_t buildType();
bool isRoot();
bool isProxy();
bool isVPN();
bool debug();
bool isNetworkAvailable();
void sendUID(const std::string& uid);
void directorInitSuccess();
void hideSplashPage();
void rate();
void showBannerAdView();
void hideBannerAdView();
void showCenterBannerAdView();
void hideCenterBannerAdView();
void feedback(const std::string& mailBox);
void updateApp(const std::string& json);
void toast(const std::string& s);
void preLoadInterstitialAd(const std::string& placementKey);
void showInterstitialAd(const std::string& placementKey);
void preLoadVideoAd(const std::string& placementKey);
bool isPreLoadIntersititialAd(const std::string& placementKey);
bool isPreLoadVideoAdSuccess(const std::string& placementKey);
void showVideoAd(const std::string& placementKey, std::int32_t viewId);
void onEvent(const std::string& key);
void onEventParam(const std::string& key, const std::string& value);
void onEventValue(const std::string& key, std::int32_t value);
void onProfileSignIn(const std::string& inviteCode);
}  // namespace iOSChannelApi

namespace iOSCoreSDKApi {
inline constexpr const char* kClass = "iOSCoreSDKApi";
void onLoginSuccess(const std::string& uid, const std::string& url);
void logAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name, const std::string& eventname, double revenue);
void logUserEvent(const std::string& e, std::int32_t times);
void logUserStatus(const std::string& name, const std::string& value);
void logNormal(const std::string& name, const std::string& value);
void logNormalForJson(const std::string& name, const std::string& mapJsonStr);
}  // namespace iOSCoreSDKApi

}  // namespace tovrane::native
