#pragma once
// What the executable shows: a desktop window when a display is there and it was not told to run
// headless, else nothing, as before. The frame loop calls it around each frame.
#include <memory>
#include <string>

#include "app/FrameLoop.h"

namespace tovrane::render {
class DesktopWindow;
class MixerOutput;
}

namespace tovrane::app {

struct DisplayOptions {
    bool headless = false;
    int width = 540;
    int height = 1170;
    std::string screenshot;  // a PNG of the last frame, written at Finish; "" for none
};

class Display : public FrameHooks {
public:
    // Opens the window (before the boot, so the launch sees the window's screen size).
    explicit Display(DisplayOptions options);
    ~Display() override;

    bool windowed() const;
    void BeforeFrame() override;  // input
    void AfterFrame() override;   // the frame on screen, its sound
    // The screenshot, when one was asked for: from the window, or drawn in memory when headless.
    void Finish();

private:
    void ActAsScreen();

    DisplayOptions options_;
    std::unique_ptr<render::DesktopWindow> window_;
    // Sound only beside a window: a headless run keeps the sources' state and nothing more.
    std::unique_ptr<render::MixerOutput> audio_;
};

// "540x1170" → 540, 1170; false for anything else, or sizes outside 1..8192.
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace tovrane::app
