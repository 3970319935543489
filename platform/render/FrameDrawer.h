#pragma once
// One frame: cleared to the main camera's background, the scene's sprites, then the UI root over
// them. Nothing escapes: a fault in the middle is logged once and the frame ends there.
#include <string>

#include "platform/render/SceneDrawer.h"
#include "platform/render/UIDrawer.h"

namespace tovrane::render {

class Canvas;

class FrameDrawer {
public:
    explicit FrameDrawer(Canvas& canvas) : canvas_(canvas), scene_(canvas), ui_(canvas) {}
    void Draw();

private:
    Canvas& canvas_;
    SceneDrawer scene_;
    UIDrawer ui_;
    std::string lastFault_;
};

}  // namespace tovrane::render
