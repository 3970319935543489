#pragma once
// The pointer, button and key state of the current frame. Nothing reads a device: the event system's
// synthetic pointer calls keep the touches and the mouse position, buttons are pressed by hand, and
// the desktop window (or a test) reports key presses and releases between frames.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tovrane::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game polls. Escape is the phone's back key.
enum class KeyCode { Escape, Home };
inline constexpr int kKeyCodeCount = 2;

struct KeyState {
    bool held = false;
    int downFrame = -1;  // the frame that sees the press
    int upFrame = -1;
};

struct InputState {
    std::vector<Touch> touches;  // pressed pointers, in order of pressing
    Vector3 mousePosition;
    std::map<std::string, int, std::less<>> buttonDownFrame;
    std::array<KeyState, kKeyCodeCount> keys{};
};

class Input {
public:
    static Vector3 mousePosition();
    static int touchCount();
    // An empty touch (id -1) when there is none at that index.
    static Touch GetTouch(int index);
    // True in the frame in which the named button went down.
    static bool GetButtonDown(std::string_view buttonName);

    // Synthetic input: the button goes down in the current frame.
    static void PressButton(std::string_view buttonName);
    // Kept up to date by the event system's pointer calls.
    static void PointerDown(int pointerId, Vector2 screen);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId, Vector2 screen);

    static bool GetKey(KeyCode key);
    // True during the one frame that follows the press.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Reported between frames; a key pressed and released before the next frame shows both edges
    // in that frame. A repeat while held is no new press.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void ReleaseAll();
};

}  // namespace tovrane::engine
