#pragma once
// What the build says about itself: the text resource "Preset/VersionMgr/AppInfo".
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/launch/ChannelType.h"

namespace tovrane {

struct AppInfo {
    static inline std::string AppName = "开发环境";
    static inline tovrane::ChannelType ChannelType = tovrane::ChannelType::LocalDebug;
    static inline std::string ChannelName = "内网测试";
    static inline bool IsRelease = false;
    static inline std::string AppVersion = "0.0.0";
    static inline std::int64_t BundleVersionCode = 0;

    static void ResetToDefaults();
};

class AppInfoLoader {
public:
    static constexpr std::string_view ResourcePath = "Preset/VersionMgr/AppInfo";

    // Missing or empty: defaults, quietly. Malformed or incomplete: defaults and an error line.
    static void ParseAppInfo();
    // The same over a given text (none = missing resource).
    static void ParseText(const std::string* text);
};

}  // namespace tovrane
