#pragma once
// One keyframed item of a transition, as the descriptor gives it: what it changes, on which object,
// when, and how. The transition copies these when it is made, so code can retarget or revalue them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

enum class TrackKind {
    XY,
    Size,
    Scale,
    Rotation,
    Alpha,
    Color,
    Visible,
    Controller,  // selects a page of a controller of the target
    Sound,       // plays a sound item
    Transition,  // plays another transition of the target
    Label,       // a named point in time, for hooks
};

// The descriptor names ("xy", "size", …).
const std::vector<std::pair<std::string_view, TrackKind>>& TrackKindNames();
// Whether the kind can move over a duration (the others happen at one point in time).
bool IsTweenTrack(TrackKind kind);

using TrackValue = std::variant<std::monostate, float, Vector2, Color, bool, std::string>;

struct TransitionItemDesc {
    float time = 0.0f;  // seconds from the start of the play
    TrackKind kind = TrackKind::Label;
    std::string target;      // a child's name; "" is the component itself
    float duration = 0.0f;   // tween tracks only; 0 sets `to` at `time`
    tween::Ease ease = tween::Ease::Linear;
    std::optional<TrackValue> from;  // tweens: none starts where the target is when the item starts
    TrackValue to;                   // tweens: the end; the others: the value (page, sound URL, transition)
    std::string label;               // names the item's start
    std::string endLabel;            // names a tween's end
    std::string controller;          // controller tracks: the controller's name
    float volume = 1.0f;             // sound tracks
    int times = 1;                   // transition tracks: plays of the nested transition (-1 endless)
};

}  // namespace tovrane::ui
