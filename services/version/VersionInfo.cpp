/*
 * Fills the build information from AppInfo. Init copies the values one by one but passes the
 * version through SetAppVersion, which also rebuilds its parts.
 */
#include "services/version/VersionInfo.h"

#include "framework/launch/AppInfo.h"

namespace tovrane {

void VersionInfo::SetAppVersion(std::string v) {
    AppVersion = std::move(v);
    // Without this a second call would append to the old parts. "1.4.27" gives three parts, and an
    // empty version one empty part.
    AppVersionParts.clear();
    std::size_t from = 0;
    for (;;) {
        const auto dot = AppVersion.find('.', from);
        AppVersionParts.push_back(
            AppVersion.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
}

void VersionInfo::Init() {
    ManagerFlags::Init();
    AppName = AppInfo::AppName;
    ChannelType = AppInfo::ChannelType;
    ChannelName = AppInfo::ChannelName;
    IsRelease = AppInfo::IsRelease;
    SetAppVersion(AppInfo::AppVersion);
    BundleVersionCode = AppInfo::BundleVersionCode;
}

}  // namespace tovrane
