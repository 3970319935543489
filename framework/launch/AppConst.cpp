/*
 * Supplies deployment values by asking Settings for a name and falling back to a default built in
 * here. Cipher values pass a length check and switches pass a word check; lists and crash ids are
 * returned as Settings gives them. Nothing is cached, so each call asks Settings again.
 */
#include "framework/launch/AppConst.h"

#include <cctype>

#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

constexpr std::string_view kDefaultAesKey = "t0vr4neCfgK3y#16";
constexpr std::string_view kDefaultAesIv = "t0vr4neCfgIv#016";
constexpr std::size_t kAesBytes = 16;

std::string AesSetting(std::string_view name, std::string_view defaultValue) {
    std::string value = Settings::Get(name, defaultValue);
    // Counts bytes, not characters: a 15-byte setting is logged and replaced, a 16-byte one is
    // returned unchanged.
    if (value.size() == kAesBytes) return value;
    // The length alone is logged; the value stays out of every log.
    LogUtil::LogErrorFormat("[AppConst]{0} is {1} bytes, not {2}; using the build's value", name, value.size(),
                            kAesBytes);
    // The default is not measured, so the constants above must themselves stay 16 bytes long.
    return std::string(defaultValue);
}

// "1", "true", "on", "yes" or their opposites, any case; anything else keeps the default.
bool OnOffSetting(std::string_view name, bool defaultValue, std::string_view what) {
    // The default goes in as text, so an unset switch takes the same path as a set one: "YES"
    // becomes "yes" and gives true, while "2" is logged and keeps the default.
    std::string value = Settings::Get(name, defaultValue ? "true" : "false");
    // std::tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (value == "1" || value == "true" || value == "on" || value == "yes") return true;
    if (value == "0" || value == "false" || value == "off" || value == "no") return false;
    // An empty value keeps the default without an error line.
    if (!value.empty())
        LogUtil::LogErrorFormat("[AppConst]{0} is no on/off value; {1} stays {2}", name, what,
                                defaultValue ? "on" : "off");
    return defaultValue;
}

}  // namespace

std::string AppConst::AesKey() { return AesSetting("AES_KEY", kDefaultAesKey); }

std::string AppConst::AesIv() { return AesSetting("AES_IV", kDefaultAesIv); }

std::vector<std::string> AppConst::WssUrls() {
    return Settings::GetList("WSS_URLS", {"wss://ostravane.com", "wss://www.ostravane.com", "wss://cdn.ostravane.com"});
}

bool AppConst::WeakNetwork() { return OnOffSetting("WEAK_NETWORK", false, "weak-network mode"); }

bool AppConst::DebugChannel() { return OnOffSetting("DEBUG_CHANNEL", true, "the debug channel"); }

// The default contains "No", so the crash service stays off until an id is set.
std::string AppConst::CrashAppIdAndroid() { return Settings::Get("CRASH_APP_ID_ANDROID", "NoCrashAppId"); }

std::string AppConst::CrashAppIdIos() { return Settings::Get("CRASH_APP_ID_IOS", "NoCrashAppId"); }

}  // namespace tovrane
