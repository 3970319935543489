#include "platform/engine/Input.h"

#include <array>
#include <cstddef>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace tovrane::engine {

namespace {
struct KeyState {
    bool held = false;
    int downFrame = -1;  // the frame that sees the press
    int upFrame = -1;
};

constexpr std::size_t kKeys = 2;

struct InputState {
    Engine* engine = nullptr;
    std::array<KeyState, kKeys> keys{};
};

InputState& State() {
    static InputState state;
    // Frame numbers of another engine mean nothing here.
    if (state.engine != Engine::Current()) state = InputState{Engine::Current(), {}};
    return state;
}

KeyState* Find(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeys ? &State().keys[i] : nullptr;
}

// Input arrives between frames, so the frame about to run is the one that sees it.
int NextFrame() { return Time::frameCount() + 1; }
}  // namespace

bool Input::GetKey(KeyCode key) {
    const KeyState* k = Find(key);
    return k && (k->held || k->downFrame == Time::frameCount());
}

bool Input::GetKeyDown(KeyCode key) {
    const KeyState* k = Find(key);
    return k && k->downFrame == Time::frameCount();
}

bool Input::GetKeyUp(KeyCode key) {
    const KeyState* k = Find(key);
    return k && k->upFrame == Time::frameCount();
}

void Input::PressKey(KeyCode key) {
    KeyState* k = Find(key);
    if (!k || k->held) return;  // key repeat is not a new press
    k->held = true;
    k->downFrame = NextFrame();
}

void Input::ReleaseKey(KeyCode key) {
    KeyState* k = Find(key);
    if (!k || !k->held) return;
    k->held = false;
    k->upFrame = NextFrame();
}

void Input::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i) ReleaseKey(static_cast<KeyCode>(i));
}

}  // namespace tovrane::engine
