#pragma once
// Time-based easing, one mover per moving thing. The forms without a delta read the frame's
// scaled delta time.
#include "platform/engine/Math.h"

namespace tovrane {

class SmoothMover {
public:
    // Adds deltaTime / duration to the progress and answers the point at that progress (clamped to
    // 0 … 1 for the point; the stored progress is not clamped). A duration of zero or less is done at once.
    engine::Vector3 MoveTowardsTimed(engine::Vector3 from, engine::Vector3 to, float duration);
    engine::Vector3 MoveTowardsTimed(engine::Vector3 from, engine::Vector3 to, float duration, float deltaTime);
    // current + (target - current) * speed * deltaTime, kept as the last result.
    float Approach(float current, float target, float speed);
    float Approach(float current, float target, float speed, float deltaTime);

    float progress() const { return progress_; }
    float lastApproach() const { return last_; }
    void ResetProgress() { progress_ = 0; }

private:
    float progress_ = 0;
    float last_ = 0;
};

}  // namespace tovrane
