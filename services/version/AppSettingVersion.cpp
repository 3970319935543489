/*
 * Copies build values from the VersionInfo singleton into AppSetting's static fields; with no
 * instance, the settings keep what they held.
 */
#include "services/version/AppSettingVersion.h"

#include "framework/launch/AppSetting.h"
#include "services/version/VersionInfo.h"

namespace tovrane {

void AppSettingVersion::CopyVersionInfo() {
    const VersionInfo* info = VersionInfo::Instance();
    if (info == nullptr) return;
    AppSetting::IsRelease = info->GetIsRelease();
    AppSetting::ChannelType = info->GetChannelType();
    AppSetting::AppVersionParts = info->GetAppVersionParts();
}

}  // namespace tovrane
