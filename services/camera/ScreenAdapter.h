#pragma once
// Sizes and ratios from the design resolution and the real screen, taken once, on first use.
#include <string>

#include "platform/engine/Math.h"

namespace tovrane {

class ScreenAdapter {
public:
    static float DesignWidth();
    static float DesignHeight();
    static engine::Vector2 DesignSize();
    static engine::Vector2 ScreenSize();
    // The screen, until the HD-mode setting replaces it.
    static engine::Vector2 RenderSize();
    static void SetRenderSize(engine::Vector2 size);
    // Half the design height in world units, at 100 pixels a unit.
    static float OrthoSize();
    static float DesignAspect();  // height / width
    static float ScreenAspect();
    // "{0}x{1}" of the first render size ("1080x2340").
    static const std::string& RenderSizeText();
    static float FitHeight();
    static float FitWidth();
    static float WidthRatio();
    static float HeightRatio();
    static float ScaleX();
    static float ScaleY();

    // Takes the screen again; the process does this once, tests per screen they try.
    static void Recompute();
};

}  // namespace tovrane
