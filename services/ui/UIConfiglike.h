#pragma once
// What a window shows and how: one record per window object, filled by its SetUIConfig.
#include <cstdint>
#include <string>

#include "framework/message/ids/MsgTable.h"
#include "platform/engine/Rendering.h"
#include "services/ui/DefaultMaskColor.h"
#include "services/ui/UILayer.h"

namespace tovrane {

struct UIConfiglike {
    std::string packageName;
    std::string assetName;
    UILayer layer = UILayer::Normal;
    UIObjectKind objectKind = UIObjectKind::Component;
    // Caches of the controller's message ids for this window; 0 = not looked up yet.
    UICtrlMsgId openMsgId;
    UICtrlMsgId closeMsgId;
    bool isSwitchSceneClose = false;
    bool isUpdate = false;
    // While open, the world gets no pointer input (the camera manager's raycasters are off).
    bool isBlockWorldRaycast = false;
    bool isOpenAnim = false;
    bool isCloseAnim = false;
    bool isMask = false;
    bool isClickMaskClose = false;
    engine::Color maskColor = DefaultMaskColor::Value;
};

}  // namespace tovrane
