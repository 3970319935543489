/*
 * Moves a value either at once or through a callback on the shared UITicker. One tween runs at a
 * time, and each new value stops the running one first. The callback captures a raw this, so
 * destruction and Dispose must both remove it.
 */
#include "platform/ui/GProgressBar.h"

#include <utility>

namespace tovrane::ui {

GProgressBar::~GProgressBar() { StopTween(); }

void GProgressBar::SetValue(double value) {
    StopTween();
    value_ = value;
}

void GProgressBar::TweenValue(double value, float duration, std::function<void()> onComplete) {
    StopTween();
    if (duration <= 0.0f) {
        value_ = value;
        if (onComplete) onComplete();
        return;
    }
    onTweenComplete_ = std::move(onComplete);
    tweenFrom_ = value_;
    tweenTo_ = value;
    tweenDuration_ = duration;
    tweenElapsed_ = 0.0f;
    tweenId_ = UITicker::Instance().Add([this](float dt) { return Tick(dt); });
}

bool GProgressBar::Tick(float dt) {
    tweenElapsed_ += dt;
    if (tweenElapsed_ >= tweenDuration_) {
        // Assigned exactly, since the last step usually overshoots the duration.
        value_ = tweenTo_;
        tweenId_ = 0;
        // Taken first: the completion may start the next tween.
        if (auto done = std::exchange(onTweenComplete_, {})) done();
        return false;
    }
    // From 0 to 100 over 2 seconds, 0.5 elapsed seconds give 25.
    value_ = tweenFrom_ + (tweenTo_ - tweenFrom_) * (tweenElapsed_ / tweenDuration_);
    return true;
}

void GProgressBar::StopTween() {
    UITicker::Instance().Remove(std::exchange(tweenId_, 0));
    onTweenComplete_ = {};
}

void GProgressBar::Dispose() {
    StopTween();
    GComponent::Dispose();
}

}  // namespace tovrane::ui
