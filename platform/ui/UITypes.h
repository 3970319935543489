#pragma once
// Small value types of the UI toolkit. The toolkit keeps its own so it does not depend on the engine's maths.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tovrane::ui {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// Channels in 0..1, as the renderer will want them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Color> ParseColor(std::string_view text);

// Whether an object can be the target of a touch and whether the touch then reaches its parents.
enum class InputRouting {
    Pass,    // a target; the event goes on to the parents (the default)
    Stop,    // a target; the parents do not see the event
    Ignore,  // never the target itself; its children still can be
};

}  // namespace tovrane::ui
