#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace tovrane::engine {

namespace {
InputState* State() {
    Engine* e = Engine::Current();
    return e ? &e->input() : nullptr;
}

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
    if (Touch* t = Find(*s, pointerId)) {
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

}  // namespace tovrane::engine
