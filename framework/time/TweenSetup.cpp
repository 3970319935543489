#include "framework/time/TweenSetup.h"

#include "platform/tween/Ease.h"

namespace tovrane {

void TweenSetup::Init(tween::TweenManager& manager) {
    tween::TweenSettings settings = manager.Settings();
    settings.tweenersCapacity = TweenersCapacity;
    settings.sequencesCapacity = SequencesCapacity;
    settings.defaultEase = DefaultEase;
    settings.defaultOvershootOrAmplitude = DefaultOvershootOrAmplitude;
    settings.defaultPeriod = DefaultPeriod;
    manager.Init(settings);
    // The running capacity too, so the first thousand tweens of a busy screen never grow the pool.
    manager.SetCapacity(TweenersCapacity, SequencesCapacity);
}

tween::Tween& TweenSetup::SetRecyclable(tween::Tween& tween) { return tween.SetRecyclable(true); }

engine::Vector3 TweenSetup::LerpLinear(float time, float start, float duration, const engine::Vector3& from,
                                       const engine::Vector3& to) {
    const float t = tween::EvaluateEase(tween::Ease::Linear, time - start, duration, DefaultOvershootOrAmplitude,
                                        DefaultPeriod);
    // Weighted on both ends rather than from + (to - from) * t, so t = 1 gives `to` to the bit.
    return from * (1.0f - t) + to * t;
}

tween::SequencePtr TweenSetup::NewSequence(tween::TweenManager& manager) { return manager.NewSequence(); }

tween::Sequence& TweenSetup::Append(tween::Sequence& sequence, const tween::TweenPtr& tween) {
    return sequence.Append(tween);
}

void TweenSetup::Play(tween::Sequence& sequence) { sequence.Play(); }

}  // namespace tovrane
