/*
 * Holds the build's identity in a singleton that is read through getters once Init has run; before
 * that the fields show their defaults, a LocalDebug build that is not a release. The version is
 * held twice, as text and as parts, and SetAppVersion is what keeps the two in step. A separate
 * struct gathers preference keys.
 */
#pragma once
// The package's build information, copied from the launcher's AppInfo when the managers start.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/launch/ChannelType.h"
#include "framework/singleton/Singleton.h"

namespace tovrane {

class VersionInfo : public Singleton<VersionInfo> {
public:
    void Init() override;

    const std::string& GetAppName() const { return AppName; }
    void SetAppName(std::string v) { AppName = std::move(v); }
    // The type is written with its namespace because the member of the same name hides it inside
    // the class.
    tovrane::ChannelType GetChannelType() const { return ChannelType; }
    void SetChannelType(tovrane::ChannelType v) { ChannelType = v; }
    const std::string& GetChannelName() const { return ChannelName; }
    void SetChannelName(std::string v) { ChannelName = std::move(v); }
    bool GetIsRelease() const { return IsRelease; }
    void SetIsRelease(bool v) { IsRelease = v; }
    const std::string& GetAppVersion() const { return AppVersion; }
    void SetAppVersion(std::string v);
    std::int64_t GetBundleVersionCode() const { return BundleVersionCode; }
    void SetBundleVersionCode(std::int64_t v) { BundleVersionCode = v; }
    // Returned by reference: a later SetAppVersion rebuilds the list, so references to its
    // elements do not survive that call.
    const std::vector<std::string>& GetAppVersionParts() const { return AppVersionParts; }

    std::string AppName;
    tovrane::ChannelType ChannelType = tovrane::ChannelType::LocalDebug;
    std::string ChannelName;
    bool IsRelease = false;
    // Assigning this field directly leaves AppVersionParts on the earlier version.
    std::string AppVersion;
    std::int64_t BundleVersionCode = 0;
    // Empty until the first SetAppVersion, and not bound to three entries, so check the size
    // before indexing.
    std::vector<std::string> AppVersionParts;
};

// The framework's stored-preference keys.
struct FrameworkPrefsKeys {
    // The string values are what identifies a stored preference: changing one makes values saved
    // under the old key unreachable, while renaming the constant alone does not.
    static constexpr const char* Application_isHDMode = "Application_isHDMode";
    static constexpr const char* Application_isHFRMode = "Application_isHFRMode";
    static constexpr const char* VersionUpdateMgr_beforeInstallCode = "VersionUpdateMgr_beforeInstallCode";
    static constexpr const char* AudioMgr_isOpenBGM = "AudioMgr_isOpenBGM";
    static constexpr const char* AudioMgr_isOpenEffect = "AudioMgr_isOpenEffect";
    static constexpr const char* Channel_newAidTest = "Channel_newAidTest";
    static constexpr const char* RedDotDispatcher_beforeRedDotRecords =
        "RedDotDispatcher_beforeRedDotRecords";
    static constexpr const char* Common_isOpenVibration = "Common_isOpenVibration";
    static constexpr const char* LoginCtrl_wssServerConfigLocalHash = "LoginCtrl_wssServerConfigLocalHash";
};

}  // namespace tovrane
