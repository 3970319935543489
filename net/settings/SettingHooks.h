#pragma once
// What the settings window needs of the channel bridge, which lives above this library; filled at
// start-up.
#include <functional>
#include <string>

namespace tovrane {

struct SettingHooks {
    // The app's version as the channel bridge reports it. Unset: the version of the app's
    // information file.
    static inline std::function<std::string()> AppVersion;

    static std::string Version();
};

}  // namespace tovrane
