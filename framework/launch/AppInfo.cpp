/*
 * Loads the build's description from a JSON text resource into the static AppInfo fields, all or
 * nothing. The fields are first reset, then the text is parsed into locals while problems collect
 * in one list. If that list is empty at the end the locals are published; otherwise the defaults
 * stand and one line reports every problem.
 */
#include "framework/launch/AppInfo.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "framework/log/LogUtil.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"

namespace tovrane {

// These repeat the initialisers in the header; change both together, or the state before and after
// a failed parse will differ.
void AppInfo::ResetToDefaults() {
    AppName = "开发环境";
    ChannelType = tovrane::ChannelType::LocalDebug;
    ChannelName = "内网测试";
    IsRelease = false;
    AppVersion = "0.0.0";
    BundleVersionCode = 0;
}

void AppInfoLoader::ParseAppInfo() {
    auto text = engine::Resources::LoadText(ResourcePath);
    ParseText(text ? &*text : nullptr);
}

void AppInfoLoader::ParseText(const std::string* text) {
    // Resetting first lets each early return leave defaults, even when an earlier parse had
    // succeeded.
    AppInfo::ResetToDefaults();
    if (!text || text->empty()) return;
    std::vector<std::string> errors;
    std::string error;
    auto json = engine::ParseJson(*text, error);
    if (!json) {
        errors.push_back(error);
    } else if (!json->is_object()) {
        errors.push_back("not a JSON object");
    }
    // Held apart from AppInfo so that a late failure cannot leave it half updated.
    std::optional<std::string> appName, channelName, appVersion;
    std::optional<int> channel;
    std::optional<bool> isRelease;
    std::optional<std::int64_t> bundleVersionCode;
    // The reader is built only once the text is known to be a JSON object.
    if (errors.empty()) {
        engine::JsonReader r(*json, "", errors);
        // Every key is required: a half-read file would mix this build's values with the defaults.
        for (const char* key :
             {"AppName", "ChannelType", "ChannelName", "IsRelease", "AppVersion", "BundleVersionCode"}) {
            if (!r.Has(key)) r.Error(key, "missing");
        }
        appName = r.String("AppName");
        // A number beyond the field's range is refused, never wrapped into it.
        channel = r.Int("ChannelType", static_cast<int>(ChannelType::LocalDebug),
                        static_cast<int>(ChannelType::NetRelease));
        channelName = r.String("ChannelName");
        isRelease = r.Bool("IsRelease");
        appVersion = r.String("AppVersion");
        bundleVersionCode = r.Int64("BundleVersionCode");
    }
    // One error discards everything: a ChannelType of 3, outside 0 to 2, also drops a valid
    // AppName. The dereferences below rely on the reader recording an error whenever it returns no
    // value.
    if (!errors.empty()) {
        std::string problems;
        for (const auto& e : errors) problems += (problems.empty() ? "" : "; ") + e;
        LogUtil::LogErrorFormat("[AppInfo]Parse Error: {0}, defaults used", problems);
        return;
    }
    AppInfo::AppName = *appName;
    AppInfo::ChannelType = static_cast<tovrane::ChannelType>(*channel);
    AppInfo::ChannelName = *channelName;
    AppInfo::IsRelease = *isRelease;
    AppInfo::AppVersion = *appVersion;
    AppInfo::BundleVersionCode = *bundleVersionCode;
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", *text);
}

}  // namespace tovrane
