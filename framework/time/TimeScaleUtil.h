#pragma once
// Time-scale helpers; a change of the time scale is announced to the framework (the audio manager
// re-applies its sounds' speed on it).
#include <string>

#include "platform/engine/Delegate.h"
#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace tovrane {

class TimeScaleUtil {
public:
    using Action = Delegate<void()>;

    // The playback speed of sounds that ignore the time scale.
    static inline float NormalTimeScale = 1.0f;

    // Sets the scale, then dispatches AppMsg TimeScaleChanged with the new scale (a float).
    static void SetTimeScale(float scale);
    static float GetTimeScale();
    // The last frame's length, unscaled when asked.
    static float GetDeltaTime(bool ignoreScale);
    // Makes the tween advance on unscaled time.
    static tween::Tween& SetUnscaled(tween::Tween& tween);
    // Makes the animator advance on unscaled time.
    static engine::Animator& SetUnscaled(engine::Animator& animator);
    // Adds a ParticaleUnscaledTime, so the object's particles move at normal speed at any time scale.
    static void AddUnscaledParticles(engine::GameObject* gameObject);

    // Built, not started. Plays the clip and, once a once clip has ended, calls onComplete (a looping
    // clip never ends). isUnscaleTime: the clip is stepped on real time, so it plays and ends at any
    // time scale, and onComplete runs the frame after its end; otherwise it plays on the player's own
    // clock and onComplete runs in the frame it ends. An unknown clip is logged and never completes.
    static engine::Routine PlayAnimation(anim::Animation* animation, std::string clipName, Action onComplete,
                                         bool isUnscaleTime);
};

}  // namespace tovrane
