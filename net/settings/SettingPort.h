#pragma once
// What the settings window needs of the channel bridge, which lives above this library; the app
// fills it at start-up.
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct SettingPort {
    TOVRANE_PORT(SettingPort, required);

    // The app's version as the channel bridge reports it; without it, the version of the app's
    // information file.
    virtual std::string AppVersion();
};

}  // namespace tovrane
