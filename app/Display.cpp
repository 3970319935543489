/*
 * Puts frames and sound on the desktop, or only sets a screen size when there is no window. The
 * constructor settles the mode once: a null window_ means headless, and the other methods test
 * that pointer instead of the options. In each frame BeforeFrame takes input and AfterFrame
 * presents the picture and then syncs the sound. Finish comes after the last frame and writes the
 * screenshot from whichever target the mode has.
 */
#include "app/Display.h"

#include <charconv>
#include <filesystem>

#include "debug/tools/DebugOverlay.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/MixerOutput.h"
#include "platform/ui/GRoot.h"
#include "services/camera/CameraAdaptiveMB.h"
#include "services/camera/CameraMgr.h"
#include "services/camera/ScreenAdapter.h"

namespace tovrane::app {

namespace {
// A new window size is a new phone screen: the adapters measure again and the world camera
// fits the design width again.
void ScreenResized(int, int) {
    ScreenAdapter::Recompute();
    // The window opens before the boot, so a resize may arrive while there is no CameraMgr; the
    // screen measures are still updated then.
    if (!CameraMgr::HasInstance()) return;
    if (engine::Camera* camera = CameraMgr::Instance()->mainCamera()) {
        if (auto* adaptive = camera->GetComponent<CameraAdaptiveMB>()) adaptive->DoAdaptive(true, ScreenAdapter::OrthoSize());
    }
}
}  // namespace

// Splits at the first 'x' and writes the outputs only when both halves pass, so the caller's
// defaults survive bad text.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto number = [](const char* first, const char* last, int& out) {
        auto [end, ec] = std::from_chars(first, last, out);
        // The number must fill its whole half. In "540x1170x2" the second half stops at the second
        // 'x', so end differs from last and the text is refused; "540x" fails because its second
        // half is empty.
        return ec == std::errc() && end == last && first != last && out >= 1 && out <= 8192;
    };
    int w = 0, h = 0;
    if (!number(text.data(), text.data() + x, w) || !number(text.data() + x + 1, text.data() + text.size(), h)) return false;
    width = w;
    height = h;
    return true;
}

Display::Display(DisplayOptions options) : options_(std::move(options)) {
    if (options_.headless) {
        ActAsScreen();
        return;
    }
    if (!render::DesktopWindow::DisplayAvailable()) {
        engine::LogSink::Info("[Render]No display: running headless");
        ActAsScreen();
        return;
    }
    window_ = std::make_unique<render::DesktopWindow>();
    render::WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.title = engine::Application::productName();
    // The resize handler and the overlay are set before Open, so they are already in place for
    // anything the opening window triggers.
    window_->SetResizeHandler(&ScreenResized);
    window_->SetOverlay(MakeDebugOverlay());
    if (!window_->Open(window)) {
        // A window that fails to open is dropped, which leaves the same state as a headless run:
        // windowed() is false and no sound is opened.
        window_.reset();
        ActAsScreen();
        return;
    }
    audio_ = std::make_unique<render::MixerOutput>();
    // Sound is optional: if the output does not open, the window runs on without it.
    if (!audio_->Open()) audio_.reset();
}

// Defined here because the header only forward-declares the window and mixer types, and unique_ptr
// needs the complete types to delete them.
Display::~Display() = default;

void Display::ActAsScreen() {
    // Without a window the screen is the size a window would have been, so the UI and a
    // screenshot are laid out as they would show.
    engine::Screen::SetResolution(options_.width, options_.height);
    ui::GRoot::Instance()->SetScreenSize(static_cast<float>(options_.width), static_cast<float>(options_.height));
}

bool Display::windowed() const { return window_ != nullptr; }

void Display::BeforeFrame() {
    if (window_) window_->PollInput();
}

void Display::AfterFrame() {
    if (window_) window_->Present();
    if (audio_) audio_->Sync();
}

void Display::Finish() {
    if (options_.screenshot.empty()) return;
    std::error_code ec;
    const auto folder = std::filesystem::path(options_.screenshot).parent_path();
    // A bare file name has no parent folder, so nothing is created for it. The error-code overload
    // reports a failure in ec instead of throwing.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (window_) {
        window_->Screenshot(options_.screenshot);
        return;
    }
    // With no window, the picture is drawn once at the engine's current screen size, which
    // ActAsScreen first set from the options.
    render::OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
    if (target.ok()) {
        target.Draw();
        target.Save(options_.screenshot);
    }
}

}  // namespace tovrane::app
