/*
 * Moves a point by elapsed time and a number by a share of its remaining distance. The forms
 * without a delta fetch the frame's and pass it on. The point form adds up progress_ over
 * successive calls, so a new move begins with ResetProgress.
 */
#include "framework/tools/SmoothMover.h"

#include <algorithm>

#include "framework/clock/TimeSource.h"

namespace tovrane {

engine::Vector3 SmoothMover::MoveTowardsTimed(engine::Vector3 from, engine::Vector3 to, float duration) {
    return MoveTowardsTimed(from, to, duration, TimeSource::DeltaTime());
}

engine::Vector3 SmoothMover::MoveTowardsTimed(engine::Vector3 from, engine::Vector3 to, float duration,
                                              float deltaTime) {
    // A zero duration would make the progress 0/0 on a frame without time, and NaN never arrives.
    if (duration <= 0) {
        progress_ = 1;
        return to;
    }
    progress_ += deltaTime / duration;
    const float t = std::clamp(progress_, 0.0f, 1.0f);
    // With a duration of 2 and steps of 0.5, a move from 0 to 8 passes 2, 4, 6 and 8.
    return from + (to - from) * t;
}

float SmoothMover::Approach(float current, float target, float speed) {
    return Approach(current, target, speed, TimeSource::DeltaTime());
}

float SmoothMover::Approach(float current, float target, float speed, float deltaTime) {
    // The step shrinks with the distance: from 0 towards 10 at speed 5 and delta 0.1 the results
    // are 5, then 7.5 if the caller passes 5 back in as current.
    last_ = current + (target - current) * speed * deltaTime;
    return last_;
}

}  // namespace tovrane
