#pragma once
// What a window type is, stated once as data: its registered name, the package and component it
// shows, the layer, the flags and the mask. UIWindow fills each new window's configuration from it
// and the module registration takes the name from it. A window of UIWindow leaves the package and
// the component to its binding, which names them already:
//     static constexpr WindowDescriptor kDescriptor{.name = "TipsUI", .layer = UILayer::Highest};
#include <string>
#include <string_view>

#include "services/ui/UIConfiglike.h"

namespace tovrane {

struct WindowDescriptor {
    std::string_view name{};
    // Empty: the binding's.
    std::string_view packageName{};
    std::string_view assetName{};
    UILayer layer = UILayer::Normal;
    UIObjectKind objectKind = UIObjectKind::Component;
    bool isSwitchSceneClose = false;
    bool isUpdate = false;
    bool isBlockWorldRaycast = false;
    bool isOpenAnim = false;
    bool isCloseAnim = false;
    bool isMask = false;
    bool isClickMaskClose = false;
    engine::Color maskColor = DefaultMaskColor::Value;

    void ApplyTo(UIConfiglike& config) const {
        config.packageName = std::string(packageName);
        config.assetName = std::string(assetName);
        config.layer = layer;
        config.objectKind = objectKind;
        config.isSwitchSceneClose = isSwitchSceneClose;
        config.isUpdate = isUpdate;
        config.isBlockWorldRaycast = isBlockWorldRaycast;
        config.isOpenAnim = isOpenAnim;
        config.isCloseAnim = isCloseAnim;
        config.isMask = isMask;
        config.isClickMaskClose = isClickMaskClose;
        config.maskColor = maskColor;
    }
};

}  // namespace tovrane
