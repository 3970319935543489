#pragma once
// The run-time configuration every reader uses, copied once from AppConst at launch
// (AppConfigSetup::Apply), so a different build or a test replaces values in one place.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/launch/AppConst.h"

namespace tovrane {

struct AppConfig {
    static inline std::string GameName;
    static inline std::string PackageId;
    // Secrets: never log or show them.
    static inline std::string AesKey;
    static inline std::string AesIv;
    static inline std::vector<std::string> WssUrls;
    static inline std::string NativeTag;
    static inline std::string CrashAppIdAndroid;
    static inline std::string CrashAppIdIos;
    static inline bool IsWeakNetworkEnabled = false;
    static inline bool ReadNativeBuildType = false;
    static inline std::vector<std::shared_ptr<IAppChannel>> Channels;
    static inline std::function<void()> BeforeEnableHook;
    static inline std::function<void()> AfterRegisterHook;
    static inline std::function<void()> SceneShownHook;
};

}  // namespace tovrane
