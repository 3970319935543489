#pragma once
// A tween of one value (a number or a vector) from where it is at start to an end value.
#include <memory>

#include "platform/tween/Tween.h"
#include "platform/tween/ValueTrack.h"

namespace tovrane::tween {

class Tweener final : public Tween {
public:
    // A null track makes a tween that moves nothing; the manager hands those out for bad arguments.
    Tweener(const TweenSettings& defaults, float duration, std::unique_ptr<ValueTrack> track);

protected:
    double LoopDuration() const override { return duration_; }
    void CaptureStart() override;
    void Render(double position) override;
    void RewindContent() override;
    void ReleaseResources() override;

private:
    double duration_;
    std::unique_ptr<ValueTrack> track_;
};

}  // namespace tovrane::tween
