#pragma once
// A component of any package shown inside a window's component; made by UIMgr::OpenSubUI.
#include <string>

#include "platform/ui/Fwd.h"

namespace tovrane {

struct SubUI {
    std::string uiName;
    std::string packageName;
    std::string assetName;
    // The created object's own name, and "(" + uiName + ")" + that name.
    std::string uiResName;
    std::string uiObjectName;
    ui::GObjectPtr uiObject;
    ui::GComponentPtr uiComponent;
};

}  // namespace tovrane
