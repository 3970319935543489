#pragma once
// The pointer and button state of the current frame. Nothing reads a device: the event system's
// synthetic pointer calls keep the touches and the mouse position, and buttons are pressed by hand.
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

struct InputState {
    std::vector<Touch> touches;  // pressed pointers, in order of pressing
    Vector3 mousePosition;
    std::map<std::string, int, std::less<>> buttonDownFrame;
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
};

}  // namespace tovrane::engine
