#pragma once
// Window open and close animation settings the window manager reads; fixed for the whole run.
#include "platform/engine/Math.h"

namespace tovrane {

struct UIAnimSetting {
    static constexpr bool IsOpenAnim = true;
    static constexpr bool IsCloseAnim = true;
    // Start scale of the open animation and end scale of the close animation.
    static constexpr engine::Vector2 AnimScale{0.65f, 0.65f};
    static constexpr float AnimDuration = 0.3f;
    // The scale a pushed button shrinks to.
    static constexpr float ButtonPressScale = 0.9f;
};

}  // namespace tovrane
