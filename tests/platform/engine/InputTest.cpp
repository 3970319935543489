/*
 * Sends key presses and releases between frames and checks what the next stepped frame reports.
 * Key calls take effect when Step runs, so a test changes keys first, steps, and then reads. The
 * down and up answers last for one frame, while the held answer runs from the press to the
 * release.
 */
#include "platform/engine/Input.h"

#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

class InputTest : public test::EngineFixture {};

TEST_F(InputTest, APressIsDownForTheNextFrameOnlyAndHeldUntilReleased) {
    Step(0.016f);
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // the frame that already ran does not see it
    Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::PressKey(KeyCode::Escape);  // a key repeat is no new press
    Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step(0.016f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Home));
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesIsSeenInTheNextOne) {
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // Held is true for this one frame although the release has already arrived, so code that polls
    // GetKey still notices a tap shorter than a frame.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step(0.016f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ANewEngineStartsWithNoKeysHeld) {
    Input::PressKey(KeyCode::Escape);
    // The press is still waiting for its frame when the engine goes, so pending input must not
    // carry over either.
    RestartEngine();
    Step(0.016f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace tovrane::engine
