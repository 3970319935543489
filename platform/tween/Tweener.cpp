/*
 * Turns a position within one loop into an eased progress and hands it to the value track, which
 * does the reading and writing; without a track, capturing and rendering do nothing.
 */
#include "platform/tween/Tweener.h"

namespace tovrane::tween {

// A duration of zero, below zero or NaN fails the comparison and becomes 0.
Tweener::Tweener(const TweenSettings& defaults, float duration, std::unique_ptr<ValueTrack> track)
    : Tween(defaults), duration_(duration > 0.0f ? duration : 0.0), track_(std::move(track)) {}

void Tweener::CaptureStart() {
    if (track_) track_->Capture();
}

void Tweener::Render(double position) {
    if (!track_) return;
    // The end is tested first, so a tween of duration 0 writes its end value at position 0 and
    // EvaluateEase is never given a zero duration.
    if (position >= duration_) {
        track_->Apply(1.0f, Edge::End);
    } else if (position <= 0.0) {
        track_->Apply(0.0f, Edge::Start);
    } else {
        const float progress = EvaluateEase(GetEase(), static_cast<float>(position),
                                            static_cast<float>(duration_), OvershootOrAmplitude(), Period());
        track_->Apply(progress, Edge::Between);
    }
}

void Tweener::RewindContent() { Render(0.0); }

void Tweener::ReleaseResources() {
    Tween::ReleaseResources();
    track_.reset();
}

}  // namespace tovrane::tween
