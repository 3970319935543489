#pragma once
// Screenshots at the end of the current frame: the whole screen through the engine, or the design
// resolution's rectangle read into a texture and written as a PNG file.
#include <string>

#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Camera.h"

namespace tovrane {

class ScreenshotMgr : public BaseMonoMgr<ScreenshotMgr> {
public:
    static constexpr const char* FileName = "Screenshot.png";

    ScreenshotMgr();

    void CaptureScreenshot();
    void CustomCaptureScreenshot();
    const engine::Rect& captureRect() const { return rect_; }
    // Where CustomCaptureScreenshot writes: the data folder with its "Assets" part taken out.
    static std::string CustomCapturePath();

private:
    engine::Routine CaptureAtEndOfFrame();
    engine::Routine CustomCaptureAtEndOfFrame();

    engine::Rect rect_;
};

}  // namespace tovrane
