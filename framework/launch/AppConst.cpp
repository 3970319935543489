#include "framework/launch/AppConst.h"

#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

constexpr std::string_view kDefaultAesKey = "t0vr4neCfgK3y#16";
constexpr std::string_view kDefaultAesIv = "t0vr4neCfgIv#016";
constexpr std::size_t kAesBytes = 16;

std::string AesSetting(std::string_view name, std::string_view defaultValue) {
    std::string value = Settings::Get(name, defaultValue);
    if (value.size() == kAesBytes) return value;
    // The length alone is logged; the value stays out of every log.
    LogUtil::LogErrorFormat("[AppConst]{0} is {1} bytes, not {2}; using the build's value", name, value.size(),
                            kAesBytes);
    return std::string(defaultValue);
}

}  // namespace

std::string AppConst::AesKey() { return AesSetting("AES_KEY", kDefaultAesKey); }

std::string AppConst::AesIv() { return AesSetting("AES_IV", kDefaultAesIv); }

std::vector<std::string> AppConst::WssUrls() {
    return Settings::GetList("WSS_URLS", {"wss://ostravane.com", "wss://www.ostravane.com", "wss://cdn.ostravane.com"});
}

std::string AppConst::CrashAppIdAndroid() { return Settings::Get("CRASH_APP_ID_ANDROID", "NoCrashAppId"); }

std::string AppConst::CrashAppIdIos() { return Settings::Get("CRASH_APP_ID_IOS", "NoCrashAppId"); }

}  // namespace tovrane
