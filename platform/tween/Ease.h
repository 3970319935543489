#pragma once
// Easing curves: map the time a tween has run to how far along its value is.

namespace tovrane::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How a looping tween begins its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// Progress at `time` of `duration`: 0 at the start and 1 at the end; back and elastic curves leave
// [0, 1] on the way. `overshootOrAmplitude` is the back curves' overshoot and the elastic curves'
// amplitude; `period` is the elastic period in seconds (0 picks 0.3 of the duration, 0.45 in-out).
float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude, float period);

}  // namespace tovrane::tween
