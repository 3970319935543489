/*
 * Starts the crash reporting SDK on Android and iPhone with values taken from the current channel.
 * StartForCurrentChannel gathers them, Config stores them, and Init picks the platform's app id
 * and starts the SDK, so Config has to run before Init.
 */
#include "channel/core/CrashReport.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/launch/AppConfig.h"
#include "framework/log/LogUtil.h"
#include "platform/native/CrashReportSdk.h"
#include "platform/native/RuntimePlatform.h"

namespace tovrane::channel {

void CrashReport::Config(const std::string& channel, const std::string& version, const std::string& user) {
    channel_ = channel;
    version_ = version;
    user_ = user;
}

void CrashReport::Init(const std::string& androidAppId, const std::string& iosAppId) {
    std::string appId;
    if (native::RuntimePlatform::IsAndroid()) {
        appId = androidAppId;
    } else if (native::RuntimePlatform::IsIPhone()) {
        appId = iosAppId;
    } else {
        return;
    }
    // An empty id, or one containing "No" anywhere with that exact case, turns reporting off:
    // "None" stops here, before the ids are stored or the SDK is touched.
    if (appId.empty() || appId.find("No") != std::string::npos) return;
    androidAppId_ = androidAppId;
    iosAppId_ = iosAppId;

    using Sdk = native::CrashReportSdk;
    Sdk::SetConsoleLog(false);
    Sdk::SetDefaults(channel_, version_, user_, 0);
    Sdk::SetReportLevel(Sdk::kLevelError);
    Sdk::SetExtraFlag(false);
    Sdk::SetLogCallback(false);
    Sdk::Start(appId);
    Sdk::EnableUncaughtHandler();
    Sdk::SetUserId(user_);
    Sdk::SetSceneTag(kSceneTag);
    // The user is a device id: it stays out of the log.
    LogUtil::Log("[CrashReport]Init appId:" + appId);
}

void CrashReport::StartForCurrentChannel() {
    if (!native::RuntimePlatform::IsAndroid() && !native::RuntimePlatform::IsIPhone()) return;
    BaseChannel* channel = Channel::Current();
    if (channel == nullptr) return;
    const std::string lang = channel->Lang().value_or("");
    // The channel label is the language, prefixed in debug builds: "en" becomes "debug_en", and an
    // absent language leaves just "debug_".
    Config(channel->IsDebug() ? "debug_" + lang : lang, channel->Ver(), channel->Aid());
    Init(AppConfig::CrashAppIdAndroid, AppConfig::CrashAppIdIos);
}

}  // namespace tovrane::channel
