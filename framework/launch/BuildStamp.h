#pragma once
#include <string_view>

namespace tovrane {

struct BuildStamp {
    // Year, month, day, hour, minute, second of the build.
    static constexpr std::string_view Value = "20210720145226";

    // The stamp becomes both AppSetting.BuildStamp and AppSetting.ConfigVersion.
    static void Apply();
};

}  // namespace tovrane
