/*
 * Runs the desktop window and a windowless drawing target, both of which show the UI through a
 * Canvas and a FrameDrawer on an SDL renderer. Open builds these up and Close takes them down in
 * reverse; in between, PollInput turns SDL events into touches, pointer events, key presses and
 * size changes, and Present draws the frame, then the overlay, then shows it. The size in pixels
 * kept by ApplySize is what Touch converts mouse positions with. Both targets save pictures
 * through SavePng.
 */
#include "platform/render/DesktopWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/RenderLog.h"
#include "platform/ui/GRoot.h"

namespace tovrane::render {

namespace {
enum Phase { kDown, kMove, kUp };

// A variable that is set but empty counts as not set.
bool HasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}
}  // namespace

bool SavePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        LogError("Screenshot not written: " + path + " (no picture)");
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each step needs the one before it, and the first failure stops the chain. The surface has
    // the same pixel format that is asked of the read, so rows land in it as they are.
    bool ok = shot != nullptr &&
              SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (ok) {
        LogInfo("Screenshot written: " + path);
    } else {
        LogError("Screenshot not written: " + path + " (" + SDL_GetError() + ")");
    }
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

// ---- the window -----------------------------------------------------------------------------

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() { Close(); }

// Looks at the environment without starting SDL, so it can be called before Open; a display named
// here may still fail to open.
bool DesktopWindow::DisplayAvailable() {
    return HasEnv("SDL_VIDEODRIVER") || HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

bool DesktopWindow::Open(const WindowOptions& options) {
    // Opening an open window changes nothing, and the new options are ignored.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("No window: the video system did not start (") + SDL_GetError() + ")");
        return false;
    }
    int w = std::max(options.width, 1), h = std::max(options.height, 1);
    SDL_Rect usable{0, 0, 0, 0};
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (w > usable.w || h > usable.h)) {
        // One factor for both sides keeps the shape: 2000 by 1000 on a usable 1000 by 800 gives
        // 0.5 and a window of 1000 by 500. A window that fits is never enlarged.
        const double k = std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
        w = std::max(1, static_cast<int>(w * k));
        h = std::max(1, static_cast<int>(h * k));
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (window_ != nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // No accelerated renderer on this display: SDL's own always works.
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Catches a failed window as well as a failed renderer, since without a window no renderer was
    // tried. The error is read before Close, whose SDL calls could replace it.
    if (renderer_ == nullptr) {
        LogError(std::string("No window: ") + SDL_GetError());
        Close();
        return false;
    }
    // The canvas needs the renderer and the frame drawer holds on to the canvas, which fixes this
    // order.
    canvas_ = std::make_unique<Canvas>(renderer_);
    frame_ = std::make_unique<FrameDrawer>(*canvas_);
    measuring_ = std::make_unique<TextMeasureScope>();
    ApplySize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    LogInfo("Window " + std::to_string(width_) + "x" + std::to_string(height_) + " (" + SDL_GetCurrentVideoDriver() +
            ", " + (info.name ? info.name : "?") + ")");
    // An overlay set before the window opened is attached now; one set later is attached by
    // SetOverlay.
    if (overlay_) overlay_->Attach(window_, renderer_);
    return true;
}

void DesktopWindow::Close() {
    // The overlay lets go while the window and renderer still exist. Then the drawer goes before
    // its canvas, and the canvas before the renderer that its textures belong to.
    if (overlay_ && window_) overlay_->Detach();
    measuring_.reset();
    frame_.reset();
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Cleared so that another Close, such as the destructor's, finds nothing to do and Open can
    // start afresh.
    renderer_ = nullptr;
    window_ = nullptr;
    pressed_ = false;
    // The video system stays up until the process ends: quitting it unloads the display libraries,
    // which hold on to memory the leak checker then cannot name.
}

void DesktopWindow::ApplySize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An unchanged size stops here, so the resize listener is not told the same size twice in a
    // row.
    if (w <= 0 || h <= 0 || (w == width_ && h == height_)) return;
    width_ = w;
    height_ = h;
    engine::Screen::SetResolution(w, h);
    ui::GRoot::Instance()->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
    if (onResize_) onResize_(w, h);
}

void DesktopWindow::Touch(int phase, int windowX, int windowY) {
    // Window coordinates to pixels, for displays that scale windows.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 800 wide that is 1600 pixels across turns a click at 100 into 200.
    const float x = ww > 0 ? static_cast<float>(windowX) * width_ / ww : static_cast<float>(windowX);
    const float y = wh > 0 ? static_cast<float>(windowY) * height_ / wh : static_cast<float>(windowY);
    auto root = ui::GRoot::Instance();
    engine::EventSystem* events = engine::EventSystem::current();
    // The event system counts pixels up from the bottom, the UI down from the top.
    const engine::Vector2 pointer{x, static_cast<float>(height_) - y};
    switch (phase) {
        case kDown:
            // Set before the listeners run: if one throws, PollInput catches it and the release
            // that follows is still passed on.
            pressed_ = true;
            root->TouchBegin({x, y});
            if (events) events->PointerDown(pointer);
            break;
        case kMove:
            // The UI hears of movement during a press alone, while the event system also gets
            // plain hovering.
            if (pressed_) root->TouchMove({x, y});
            if (events) events->PointerMove(pointer);
            break;
        case kUp:
            // A release whose press was not seen, for example because the overlay took it, is
            // dropped for the UI and the event system alike.
            if (!pressed_) return;
            pressed_ = false;
            root->TouchEnd({x, y});
            if (events) events->PointerUp(pointer);
            break;
    }
}

void DesktopWindow::PollInput() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The try is inside the loop, so a listener that throws costs its own event and the rest
        // of the queue is still handled.
        try {
            // The overlay sees events first and may keep them. Quit and window events go on
            // regardless, or an overlay could block closing and resizing.
            if (overlay_ && overlay_->OnEvent(e) && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) continue;
            switch (e.type) {
                case SDL_QUIT:
                    engine::Application::Quit();
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplySize();
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine::Application::Quit();
                    // The key-up may go to another window once focus is lost, which would leave a
                    // key held down here.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Input::ReleaseAll();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) Touch(kDown, e.button.x, e.button.y);
                    break;
                case SDL_MOUSEMOTION:
                    Touch(kMove, e.motion.x, e.motion.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) Touch(kUp, e.button.x, e.button.y);
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    const SDL_Keycode key = e.key.keysym.sym;
                    // The back key of a phone or keyboard acts as Escape; other keys are left to
                    // the overlay.
                    if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) break;
                    if (e.type == SDL_KEYDOWN) {
                        engine::Input::PressKey(engine::KeyCode::Escape);
                    } else {
                        engine::Input::ReleaseKey(engine::KeyCode::Escape);
                    }
                    break;
                }
                default:
                    break;
            }
        } catch (const std::exception& ex) {
            LogError(std::string("An input listener threw: ") + ex.what());
        }
    }
}

void DesktopWindow::Present() {
    if (!window_) return;
    frame_->Draw();
    if (overlay_) {
        // The overlay comes after the frame so that it lies on top, and both must be finished
        // before the swap.
        overlay_->BuildFrame();
        overlay_->Render();
    }
    SDL_RenderPresent(renderer_);
}

void DesktopWindow::SetOverlay(std::shared_ptr<WindowOverlay> overlay) {
    // The old overlay is detached before its pointer is replaced, as this may be the last
    // reference to it. With no window open there is nothing to detach, and Open attaches the new
    // one.
    if (overlay_ && window_) overlay_->Detach();
    overlay_ = std::move(overlay);
    if (overlay_ && window_) overlay_->Attach(window_, renderer_);
}

bool DesktopWindow::Screenshot(const std::string& path) {
    if (!window_) return false;
    // Drawn again rather than read after the swap, whose buffer SDL does not promise to keep.
    frame_->Draw();
    // Renders what the last Present built, without a new BuildFrame, so taking a picture does not
    // advance the overlay.
    if (overlay_) overlay_->Render();
    return SavePng(renderer_, path);
}

// ---- drawing without a display --------------------------------------------------------------

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    // This renderer draws straight into the surface's memory, which is why Pixel can read it there
    // and why the surface must outlive the renderer.
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        LogError(std::string("No offscreen picture: ") + SDL_GetError());
        // Without a canvas and drawer, Draw does nothing and Save reports failure if there is no
        // renderer.
        return;
    }
    canvas_ = std::make_unique<Canvas>(renderer_);
    frame_ = std::make_unique<FrameDrawer>(*canvas_);
}

OffscreenTarget::~OffscreenTarget() {
    frame_.reset();
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw() {
    if (frame_) frame_->Draw();
}

bool OffscreenTarget::Save(const std::string& path) { return SavePng(renderer_, path); }

// The colour as 0xRRGGBB with alpha masked off. A point outside the picture gives 0, the same as
// black.
unsigned OffscreenTarget::Pixel(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch counts bytes and may exceed the width in pixels, so the row is found on a byte
    // pointer before it is read as 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu;
}

}  // namespace tovrane::render
