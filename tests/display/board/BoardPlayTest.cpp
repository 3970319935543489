// A game played with the mouse in a real window on a virtual display: a click on the turntable
// turns the pair, drags drop it on the grid, a drop off the board flies back, and a full board
// ends the game. The mouse is SDL's own events, turned into pointer events by the window. Run under
// xvfb-run by CTest.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>

#include "framework/message/ids/UICtrlMsg.h"
#include "platform/render/DesktopWindow.h"
#include "platform/ui/GRoot.h"
#include "tests/game/support/WorldFixture.h"

namespace tovrane::test {
namespace {

using engine::Vector3;

class BoardPlayTest : public WorldFixture {
protected:
    void SetUp() override {
        GameTablesFixture::SetUp();
        // The world first: loading its tables restarts the engine, which would forget the
        // window's screen size.
        MakeWorld("");
        ui::GRoot::ResetInstance();
        window_ = std::make_unique<render::DesktopWindow>();
        render::WindowOptions options;
        options.fitToDisplay = false;
        ASSERT_TRUE(window_->Open(options));
        ASSERT_EQ(engine::Screen::height(), window_->height());
    }
    void TearDown() override {
        window_.reset();
        ui::GRoot::ResetInstance();
        WorldFixture::TearDown();
    }

    void Frame() {
        window_->PollInput();
        Step(1.0f / 30);
        window_->Present();
    }
    // The window pixel (from the top) over a world point.
    SDL_Point Pixel(Vector3 world) const {
        const engine::Vector2 s = ScreenOf(world);
        return {static_cast<int>(s.x), window_->height() - static_cast<int>(s.y)};
    }
    void Mouse(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window_->handle());
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = p.x;
            e.motion.y = p.y;
        } else {
            e.button.windowID = SDL_GetWindowID(window_->handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        SDL_PushEvent(&e);
        Frame();
    }
    void MouseClick(Vector3 at) {
        Mouse(SDL_MOUSEBUTTONDOWN, Pixel(at));
        Mouse(SDL_MOUSEBUTTONUP, Pixel(at));
    }
    // Press on the now set, move in steps, let go where the set should land (one die-height above).
    void MouseDrag(Vector3 to) {
        const Vector3 from = scene().GetNowPosition();
        const Vector3 release = to - dice().GetLiftOffset();
        Mouse(SDL_MOUSEBUTTONDOWN, Pixel(from));
        for (int i = 1; i <= 6; ++i) Mouse(SDL_MOUSEMOTION, Pixel(from + (release - from) * (static_cast<float>(i) / 6)));
        Mouse(SDL_MOUSEBUTTONUP, Pixel(release));
        for (int i = 0; i < 20; ++i) Frame();
    }
    unsigned PixelColour(SDL_Point p) {
        const std::string path = (tempDir() / "board.png").string();
        EXPECT_TRUE(window_->Screenshot(path));
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (shot == nullptr || p.x < 0 || p.y < 0 || p.x >= shot->w || p.y >= shot->h) {
            ADD_FAILURE() << "no pixel " << p.x << "," << p.y;
            if (shot != nullptr) SDL_FreeSurface(shot);
            return 0;
        }
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(shot);
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + p.y * rgb->pitch;
        const unsigned colour = reinterpret_cast<const Uint32*>(row)[p.x] & 0xFFFFFFu;
        SDL_FreeSurface(rgb);
        return colour;
    }

    std::unique_ptr<render::DesktopWindow> window_;
};

bool Near(unsigned colour, unsigned expected) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((colour >> shift) & 0xFF), b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > 6) return false;
    }
    return true;
}

TEST_F(BoardPlayTest, AGamePlayedWithTheMouse) {
    Play({".....", ".....", ".....", ".....", "....."}, {DiceType::dice_3, DiceType::dice_5}, {DiceType::dice_1});
    for (int i = 0; i < 5; ++i) Frame();

    // A click on the turntable turns the pair upright: the 3 above the 5.
    MouseClick(scene().GetNowPosition());
    ASSERT_EQ(play().chess()->nowPieceState, 1);
    // The turn plays for 0.2 s; a drag waits for it.
    for (int i = 0; i < 10; ++i) Frame();
    MouseDrag(dice().CellPosition(1, 3) - Vector3{0, 0.6f, 0});
    ASSERT_TRUE(play().chess()->Cell(1, 3).has);
    EXPECT_EQ(play().chess()->Cell(1, 3).diceType, DiceType::dice_3);
    EXPECT_EQ(play().chess()->Cell(1, 2).diceType, DiceType::dice_5);
    // The 3's picture (its colour, not the board's) is on its cell's corner.
    const Vector3 corner = dice().CellPosition(1, 3) + Vector3{-0.45f, 0.45f, 0};
    EXPECT_TRUE(Near(PixelColour(Pixel(corner)), 0xE6D246)) << std::hex << PixelColour(Pixel(corner));

    // Dropped with a die off the board, the set flies back.
    const auto before = play().chess()->pieces;
    MouseDrag(Vector3{scene().right + 1, scene().bottom + 1, 0});
    EXPECT_EQ(play().chess()->pieces.size(), before.size());
    int placed = 0;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) placed += play().chess()->Cell(x, y).has ? 1 : 0;
    }
    EXPECT_EQ(placed, 2);
    EXPECT_LT(Vector3::Distance(dice().nowRenderers()[0]->transform().position(), dice().GetRotatePositions(1, 0)[0]), 1e-3f);
}

TEST_F(BoardPlayTest, AFullBoardEndsTheGame) {
    int gameOvers = 0;
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenGameOverUI,
                                             UICtrlDispatcher::Listener::FromLambda([&gameOvers](const std::any&) { ++gameOvers; }));
    Play({"12121", "21212", "12121", "21212", "1212."}, {DiceType::dice_3});
    for (int i = 0; i < 5; ++i) Frame();
    MouseDrag(dice().CellPosition(4, 4));
    // The no-space banner (2.2 s) and the first flight to the score bar come before the window.
    for (int i = 0; i < 180; ++i) Frame();
    EXPECT_EQ(gameOvers, 1);
}

}  // namespace
}  // namespace tovrane::test
