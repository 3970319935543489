#pragma once
// The default mask colour behind a window: black at 65 %.
#include "platform/engine/Rendering.h"

namespace tovrane {

struct DefaultMaskColor {
    static constexpr engine::Color Value{0.0f, 0.0f, 0.0f, 0.65f};
};

}  // namespace tovrane
