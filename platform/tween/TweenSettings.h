#pragma once
// The defaults every new tween starts from, set once at start-up.
#include "platform/tween/Ease.h"

namespace tovrane::tween {

struct TweenSettings {
    int tweenersCapacity = 200;
    int sequencesCapacity = 50;
    Ease defaultEase = Ease::OutQuad;
    float defaultOvershootOrAmplitude = 1.70158f;
    float defaultPeriod = 0.0f;
    bool defaultAutoKill = true;
    bool defaultAutoPlay = true;
    bool defaultRecyclable = false;
    LoopType defaultLoopType = LoopType::Restart;
};

}  // namespace tovrane::tween
