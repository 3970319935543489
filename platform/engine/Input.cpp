/*
 * Answers polls for pointer, button and key state from the current engine's InputState, which the
 * synthetic calls here write. Without a current engine, reads give neutral values and writes do
 * nothing. Button and key edges are stored as frame numbers and compared with Time::frameCount(),
 * so nothing has to clear them: they lapse when the count moves on.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/Engine.h"

namespace tovrane::engine {

namespace {
InputState* State() {
    Engine* e = Engine::Current();
    return e ? &e->input() : nullptr;
}

// Null without an engine or for a code outside the array; a negative code turns into a huge index
// and fails the same check.
KeyState* Key(KeyCode key) {
    InputState* s = State();
    const auto i = static_cast<std::size_t>(key);
    return s && i < s->keys.size() ? &s->keys[i] : nullptr;
}

// Keys arrive between frames, so the frame about to run is the one that sees them.
int NextFrame() { return Time::frameCount() + 1; }

Touch* Find(InputState& s, int pointerId) {
    for (auto& t : s.touches)
        if (t.fingerId == pointerId) return &t;
    return nullptr;
}
}  // namespace

Vector3 Input::mousePosition() {
    const InputState* s = State();
    return s ? s->mousePosition : Vector3{};
}

int Input::touchCount() {
    const InputState* s = State();
    return s ? static_cast<int>(s->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* s = State();
    if (!s || index < 0 || index >= static_cast<int>(s->touches.size())) return Touch{-1, {}, {}, TouchPhase::Canceled};
    return s->touches[static_cast<size_t>(index)];
}

bool Input::GetButtonDown(std::string_view buttonName) {
    const InputState* s = State();
    if (!s) return false;
    auto it = s->buttonDownFrame.find(buttonName);
    return it != s->buttonDownFrame.end() && it->second == Time::frameCount();
}

void Input::PressButton(std::string_view buttonName) {
    if (InputState* s = State()) s->buttonDownFrame[std::string(buttonName)] = Time::frameCount();
}

void Input::PointerDown(int pointerId, Vector2 screen) {
    InputState* s = State();
    if (!s) return;
    s->mousePosition = {screen.x, screen.y, 0};
    // A second press of a known id restarts its touch in place, so ids stay unique and the other
    // touches keep their indexes.
    if (Touch* t = Find(*s, pointerId)) {
        *t = Touch{pointerId, screen, {}, TouchPhase::Began};
        return;
    }
    s->touches.push_back(Touch{pointerId, screen, {}, TouchPhase::Began});
}

void Input::PointerMove(int pointerId, Vector2 screen) {
    InputState* s = State();
    if (!s) return;
    s->mousePosition = {screen.x, screen.y, 0};
    // An id that isn't pressed still moves the mouse position but makes no touch.
    if (Touch* t = Find(*s, pointerId)) {
        // Must come before position is overwritten: a move from x 10 to x 13 gives a delta of 3.
        t->deltaPosition = screen - t->position;
        t->position = screen;
        t->phase = TouchPhase::Moved;
    }
}

void Input::PointerUp(int pointerId, Vector2 screen) {
    InputState* s = State();
    if (!s) return;
    s->mousePosition = {screen.x, screen.y, 0};
    std::erase_if(s->touches, [&](const Touch& t) { return t.fingerId == pointerId; });
}

bool Input::GetKey(KeyCode key) {
    const KeyState* k = Key(key);
    // The second test covers a quick tap: pressed and released after frame 10, held is already
    // false but downFrame is 11, so frame 11 still reads the key as down.
    return k && (k->held || k->downFrame == Time::frameCount());
}

bool Input::GetKeyDown(KeyCode key) {
    const KeyState* k = Key(key);
    return k && k->downFrame == Time::frameCount();
}

bool Input::GetKeyUp(KeyCode key) {
    const KeyState* k = Key(key);
    return k && k->upFrame == Time::frameCount();
}

void Input::PressKey(KeyCode key) {
    KeyState* k = Key(key);
    if (!k || k->held) return;
    k->held = true;
    k->downFrame = NextFrame();
}

void Input::ReleaseKey(KeyCode key) {
    KeyState* k = Key(key);
    // A key that isn't held keeps its old upFrame, so ReleaseAll raises an up edge for held keys
    // alone.
    if (!k || !k->held) return;
    k->held = false;
    k->upFrame = NextFrame();
}

void Input::ReleaseAll() {
    for (int i = 0; i < kKeyCodeCount; ++i) ReleaseKey(static_cast<KeyCode>(i));
}

}  // namespace tovrane::engine
