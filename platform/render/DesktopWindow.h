#pragma once
// The desktop stand-in for a phone's screen: a resizable window the game draws into every frame,
// whose mouse is the touch screen and whose Escape key is the back key. The executable calls it
// around each frame: PollInput before, Present after; closing the window asks the engine to quit.
#include <functional>
#include <memory>
#include <string>

#include "platform/render/ToolkitText.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace tovrane::render {

// Drawn over the game's frame, such as the debug console. It sees each input event first and may
// keep it from the game; it builds its picture once a frame and can draw it again for a screenshot.
class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;
    virtual void Attach(SDL_Window* window, SDL_Renderer* renderer) = 0;
    virtual void Detach() = 0;
    virtual bool OnEvent(const SDL_Event& event) = 0;
    virtual void BuildFrame() = 0;
    virtual void Render() = 0;
};

class Canvas;
class FrameDrawer;

struct WindowOptions {
    int width = 540;  // a portrait phone's screen at half size
    int height = 1170;
    std::string title = "tovrane";
    bool fitToDisplay = true;  // shrink, keeping the shape, when the display is smaller
};

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Whether there is somewhere to open a window: an X or Wayland display, or a video driver asked
    // for by name (SDL_VIDEODRIVER).
    static bool DisplayAvailable();

    // False, with a log line, when no window could be made. The screen takes the window's size.
    bool Open(const WindowOptions& options);
    bool isOpen() const { return window_ != nullptr; }
    void Close();

    // Mouse presses, moves and releases become the UI root's touches and the event system's pointer
    // events; Escape the back key; a resize re-sizes the screen and calls the resize handler; the
    // close button asks the engine to quit.
    void PollInput();
    void Present();
    // The frame as the last Present showed it, as a PNG file.
    bool Screenshot(const std::string& path);

    // After the screen took a new size (in pixels).
    void SetResizeHandler(std::function<void(int width, int height)> handler) { onResize_ = std::move(handler); }

    // One overlay at a time; attached now when the window is open, else when it opens.
    void SetOverlay(std::shared_ptr<WindowOverlay> overlay);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Window* handle() const { return window_; }

private:
    void ApplySize();
    void Touch(int phase, int windowX, int windowY);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<FrameDrawer> frame_;
    std::function<void(int, int)> onResize_;
    std::shared_ptr<WindowOverlay> overlay_;
    std::unique_ptr<TextMeasureScope> measuring_;  // while open
    int width_ = 0;
    int height_ = 0;
    bool pressed_ = false;
};

// Draws frames into memory with SDL's software renderer: needs no display. Headless screenshots,
// tests and benchmarks use it.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    Canvas& canvas() { return *canvas_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Scene and UI, as a window's frame.
    void Draw();
    bool Save(const std::string& path);
    // 0xRRGGBB of a pixel; 0 outside.
    unsigned Pixel(int x, int y) const;

private:
    TextMeasureScope measuring_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<FrameDrawer> frame_;
};

// The renderer's current picture as a PNG; false, with a log line, when it cannot be written.
bool SavePng(SDL_Renderer* renderer, const std::string& path);

}  // namespace tovrane::render
