// The example package in a real window on a virtual display: what it shows and how the mouse,
// keys, resizing and closing reach the game. Run under xvfb-run by CTest.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/DesktopWindow.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIPackage.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::render {
namespace {

// The example is made for 720 × 1280; the window shows it at three quarters.
constexpr float kScale = 0.75f;
constexpr unsigned kBackground = 0x202838;  // the component's "bg" graph
constexpr unsigned kCloseButton = 0xD04040;
constexpr unsigned kCoinFace = 0xF0C020;  // assets/Atlas/Example/img_coin.png
constexpr unsigned kTitleColor = 0xFFD040;

int Channel(unsigned rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }
bool Near(unsigned a, unsigned b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    }
    return true;
}

struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    // At a point of the design, in the window's pixels.
    unsigned At(float designX, float designY) const { return Px(static_cast<int>(designX * kScale), static_cast<int>(designY * kScale)); }
    unsigned Px(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu;
    }
};

class WindowTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* assets = std::getenv("TOVRANE_ASSETS");
        ASSERT_TRUE(assets && *assets) << "TOVRANE_ASSETS names the assets folder";
        ui::UIPackage::SetAssetsRoot(assets);
        ui::GRoot::ResetInstance();
        window_ = std::make_unique<DesktopWindow>();
        window_->SetResizeHandler([this](int w, int h) { resized_ = std::to_string(w) + "x" + std::to_string(h); });
        WindowOptions options;
        options.fitToDisplay = false;
        ASSERT_TRUE(window_->Open(options));
        ASSERT_EQ(window_->width(), 540);
        ASSERT_EQ(window_->height(), 1170);
        root_ = ui::GRoot::Instance();
        root_->SetContentScaleFactor(720, 1280);
        ASSERT_TRUE(ui::UIPackage::AddPackage("Example"));
        auto made = ui::UIPackage::CreateObject("Example", "com_example");
        ASSERT_TRUE(made);
        content_ = made->As<ui::GComponent>();
        ASSERT_TRUE(content_);
        root_->AddChild(content_);
        ui::UIDriver::Ensure();
    }
    void TearDown() override {
        content_.reset();
        root_.reset();
        window_.reset();
        ui::GRoot::ResetInstance();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetAssetsRoot("assets");
        EngineFixture::TearDown();
    }

    void Frame() {
        window_->PollInput();
        Step(1.0f / 60);
        window_->Present();
    }
    void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window_->handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window_->handle());
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<DesktopWindow> window_;
    std::shared_ptr<ui::GRoot> root_;
    std::shared_ptr<ui::GComponent> content_;
    std::string resized_;
};

TEST_F(WindowTest, TheScreenshotShowsTheComponentsGraphsImagesTextsAndClippedList) {
    auto list = content_->GetChildAt<ui::GList>(3);
    ASSERT_TRUE(list);
    list->itemRenderer = [](int index, ui::GObject& item) {
        if (auto* button = dynamic_cast<ui::GButton*>(&item)) button->SetTitle("Reward " + std::to_string(index + 1));
    };
    list->SetNumItems(10);  // 1120 high in a list of 700: the seventh item is cut, the rest hidden
    auto bar = content_->GetChildAt<ui::GProgressBar>(4);
    ASSERT_TRUE(bar);
    bar->SetValue(50);
    // The component fades in and turns to its "list" page over its first 0.3 seconds.
    for (int i = 0; i < 30; ++i) Frame();
    const std::string path = (tempDir() / "shot.png").string();
    ASSERT_TRUE(window_->Screenshot(path));

    Shot shot;
    shot.surface = IMG_Load(path.c_str());
    ASSERT_NE(shot.surface, nullptr) << IMG_GetError();
    ASSERT_EQ(shot.surface->w, 540);
    ASSERT_EQ(shot.surface->h, 1170);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot.surface);
    shot.surface = rgb;

    EXPECT_EQ(shot.At(40, 600), kBackground);
    EXPECT_EQ(shot.At(675, 95), kCloseButton);
    EXPECT_TRUE(Near(shot.At(130, 1200), kCoinFace, 4)) << std::hex << shot.At(130, 1200);  // the loader
    // The bar's picture stretched to 560 × 30, shown up to half …
    EXPECT_TRUE(Near(shot.At(280, 995), kCoinFace, 4)) << std::hex << shot.At(280, 995);
    EXPECT_EQ(shot.At(500, 995), kBackground);  // … and not beyond

    // The title's letters inside its field, and nothing of them outside it.
    int title = 0;
    for (int y = static_cast<int>(120 * kScale); y < static_cast<int>(200 * kScale); ++y)
        for (int x = static_cast<int>(80 * kScale); x < static_cast<int>(640 * kScale); ++x)
            title += Near(shot.Px(x, y), kTitleColor, 40);
    EXPECT_GT(title, 150);

    // Between the list's bottom (940) and the bar (980) only the background, though items lie there.
    for (int y = static_cast<int>(940 * kScale) + 1; y < static_cast<int>(980 * kScale); ++y)
        for (int x = static_cast<int>(80 * kScale); x < static_cast<int>(640 * kScale); ++x)
            ASSERT_EQ(shot.Px(x, y), kBackground) << "at " << x << "," << y;
}

TEST_F(WindowTest, AClickAtTheButtonsCentreReachesItsListenerAndThePointerEvents) {
    auto button = content_->GetChildAt<ui::GButton>(2);
    ASSERT_TRUE(button);
    int clicks = 0;
    button->onClick.AddFunction([&clicks](ui::EventContext&) { ++clicks; });
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Frame();

    const int x = static_cast<int>(620 * kScale), y = static_cast<int>(70 * kScale);
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    EXPECT_TRUE(button->isDown());
    ASSERT_NE(events->GetPointerData(0), nullptr);
    EXPECT_EQ(events->GetPointerData(0)->position.x, static_cast<float>(x));
    EXPECT_EQ(events->GetPointerData(0)->position.y, static_cast<float>(1170 - y));  // counted from the bottom
    Push(SDL_MOUSEBUTTONUP, x, y);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isDown());

    Push(SDL_MOUSEBUTTONDOWN, 10, 10);  // on the background: no click for the button
    Push(SDL_MOUSEBUTTONUP, 10, 10);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingTheWindowAsksToQuit) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(engine::Application::quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(WindowTest, ResizingTheWindowResizesTheScreen) {
    SDL_SetWindowSize(window_->handle(), 600, 1000);
    // The display answers in its own time: wait for its events, a bounded number of times.
    for (int i = 0; i < 50 && engine::Screen::width() != 600; ++i) {
        SDL_WaitEventTimeout(nullptr, 100);
        window_->PollInput();
    }
    EXPECT_EQ(engine::Screen::width(), 600);
    EXPECT_EQ(engine::Screen::height(), 1000);
    EXPECT_EQ(root_->screenSize(), (ui::Vector2{600, 1000}));
    EXPECT_EQ(resized_, "600x1000");
    Frame();
}

}  // namespace
}  // namespace tovrane::render
