#pragma once
// Time-scale helpers; a change of the time scale is announced to the framework (the audio manager
// re-applies its sounds' speed on it).
#include "platform/tween/Tween.h"

namespace tovrane {

class TimeScaleUtil {
public:
    // The playback speed of sounds that ignore the time scale.
    static inline float NormalTimeScale = 1.0f;

    // Sets the scale, then dispatches AppMsg TimeScaleChanged with the new scale (a float).
    static void SetTimeScale(float scale);
    static float GetTimeScale();
    // The last frame's length, unscaled when asked.
    static float GetDeltaTime(bool ignoreScale);
    // Makes the tween advance on unscaled time.
    static tween::Tween& SetUnscaled(tween::Tween& tween);
};

}  // namespace tovrane
