#include "framework/launch/AppInfo.h"

#include <nlohmann/json.hpp>

#include "framework/log/LogUtil.h"
#include "platform/engine/Resources.h"

namespace tovrane {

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
    AppInfo::ResetToDefaults();
    if (!text || text->empty()) return;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    const char* problem = nullptr;
    if (json.is_discarded() || !json.is_object()) {
        problem = "not a JSON object";
    } else if (!json.contains("AppName") || !json["AppName"].is_string() || !json.contains("ChannelType") ||
               !json["ChannelType"].is_number_integer() || !json.contains("ChannelName") ||
               !json["ChannelName"].is_string() || !json.contains("IsRelease") || !json["IsRelease"].is_boolean() ||
               !json.contains("AppVersion") || !json["AppVersion"].is_string() ||
               !json.contains("BundleVersionCode") || !json["BundleVersionCode"].is_number_integer()) {
        problem = "a key is missing or of the wrong type";
    } else {
        int channel = json["ChannelType"].get<int>();
        if (channel < 0 || channel > 2) problem = "ChannelType out of range";
    }
    if (problem) {
        LogUtil::LogErrorFormat("[AppInfo]Parse Error: {0}, defaults used", problem);
        return;
    }
    AppInfo::AppName = json["AppName"].get<std::string>();
    AppInfo::ChannelType = static_cast<tovrane::ChannelType>(json["ChannelType"].get<int>());
    AppInfo::ChannelName = json["ChannelName"].get<std::string>();
    AppInfo::IsRelease = json["IsRelease"].get<bool>();
    AppInfo::AppVersion = json["AppVersion"].get<std::string>();
    AppInfo::BundleVersionCode = json["BundleVersionCode"].get<std::int64_t>();
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", *text);
}

}  // namespace tovrane
