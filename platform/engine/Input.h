#pragma once
// Keys as the game polls them: held, gone down this frame, come up this frame. Nothing reads a
// device here; the desktop window (or a test) reports presses and releases between frames, and the
// frame that follows sees them.
namespace tovrane::engine {

// The keys the game asks about. Escape is the phone's back key.
enum class KeyCode { Escape, Home };

class Input {
public:
    static bool GetKey(KeyCode key);
    // True during the one frame that follows the press.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Reported between frames; a key pressed and released before the next frame shows both edges
    // in that frame.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void ReleaseAll();
};

}  // namespace tovrane::engine
