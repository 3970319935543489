#pragma once
// The tween library's start-up configuration and the few tween calls the framework makes through it.
#include "platform/engine/Math.h"
#include "platform/tween/TweenManager.h"

namespace tovrane {

class TweenSetup {
public:
    static constexpr int TweenersCapacity = 1024;
    static constexpr int SequencesCapacity = 1024;
    static constexpr tween::Ease DefaultEase = tween::Ease::Linear;
    static constexpr float DefaultOvershootOrAmplitude = 1.70158f;
    static constexpr float DefaultPeriod = 0.0f;

    // Once at start-up, before any tween is made.
    static void Init(tween::TweenManager& manager = tween::TweenManager::Instance());

    static tween::Tween& SetRecyclable(tween::Tween& tween);
    // The point at the linear ease of (time - start) over duration; the ends are exact.
    static engine::Vector3 LerpLinear(float time, float start, float duration, const engine::Vector3& from,
                                      const engine::Vector3& to);

    static tween::SequencePtr NewSequence(tween::TweenManager& manager = tween::TweenManager::Instance());
    static tween::Sequence& Append(tween::Sequence& sequence, const tween::TweenPtr& tween);
    static void Play(tween::Sequence& sequence);
};

}  // namespace tovrane
