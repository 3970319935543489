/*
 * Turns the design resolution and the real screen size into one cached set of sizes and ratios,
 * which the accessors then hand out. The first accessor that needs the set computes it, so the
 * engine must know its screen size by then. Later screen changes go unseen until Recompute
 * replaces the whole set. A ratio whose divisor is not positive reads 0 instead of dividing by
 * zero.
 */
#include "services/camera/ScreenAdapter.h"

#include "framework/launch/AppSetting.h"
#include "framework/text/Format.h"
#include "platform/engine/Application.h"

namespace tovrane {

namespace {
struct Values {
    engine::Vector2 design, screen, render;
    float orthoSize = 0, designAspect = 0, screenAspect = 0;
    std::string renderText;
    float fitHeight = 0, fitWidth = 0, widthRatio = 0, heightRatio = 0, scaleX = 0, scaleY = 0;
};

Values Compute() {
    Values v;
    v.design = {static_cast<float>(AppSetting::DesignResolution.width), static_cast<float>(AppSetting::DesignResolution.height)};
    v.screen = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    v.render = v.screen;
    // A design height of 1920 gives 1920 * 0.5 / 100 = 9.6.
    v.orthoSize = v.design.y * 0.5f / 100.0f;
    v.designAspect = v.design.x > 0 ? v.design.y / v.design.x : 0;
    v.screenAspect = v.screen.x > 0 ? v.screen.y / v.screen.x : 0;
    v.renderText = Format("{0}x{1}", static_cast<int>(v.render.x), static_cast<int>(v.render.y));
    v.fitHeight = v.designAspect * v.screen.y;
    v.fitWidth = v.designAspect * v.screen.x;
    v.widthRatio = v.fitHeight > 0 ? v.screen.x / v.fitHeight : 0;
    v.heightRatio = v.fitWidth > 0 ? v.screen.y / v.fitWidth : 0;
    v.scaleX = v.design.x > 0 ? v.screen.x / v.design.x : 0;
    v.scaleY = v.design.y > 0 ? v.screen.y / v.design.y : 0;
    return v;
}

Values& Get() {
    static Values values = Compute();
    return values;
}
}  // namespace

// Reads the setting itself, not the cached set, so this call does not trigger the first
// computation.
float ScreenAdapter::DesignWidth() { return static_cast<float>(AppSetting::DesignResolution.width); }
float ScreenAdapter::DesignHeight() { return static_cast<float>(AppSetting::DesignResolution.height); }
engine::Vector2 ScreenAdapter::DesignSize() { return Get().design; }
engine::Vector2 ScreenAdapter::ScreenSize() { return Get().screen; }
engine::Vector2 ScreenAdapter::RenderSize() { return Get().render; }
// Replaces only the render size; the text and the ratios keep what was computed from the screen.
void ScreenAdapter::SetRenderSize(engine::Vector2 size) { Get().render = size; }
float ScreenAdapter::OrthoSize() { return Get().orthoSize; }
float ScreenAdapter::DesignAspect() { return Get().designAspect; }
float ScreenAdapter::ScreenAspect() { return Get().screenAspect; }
const std::string& ScreenAdapter::RenderSizeText() { return Get().renderText; }
float ScreenAdapter::FitHeight() { return Get().fitHeight; }
float ScreenAdapter::FitWidth() { return Get().fitWidth; }
float ScreenAdapter::WidthRatio() { return Get().widthRatio; }
float ScreenAdapter::HeightRatio() { return Get().heightRatio; }
float ScreenAdapter::ScaleX() { return Get().scaleX; }
float ScreenAdapter::ScaleY() { return Get().scaleY; }
// Assigns into the same object, so a reference from RenderSizeText stays valid but its text may
// change. A size given to SetRenderSize is lost and has to be set again.
void ScreenAdapter::Recompute() { Get() = Compute(); }

}  // namespace tovrane
