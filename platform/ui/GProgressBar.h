#pragma once
// A value between a minimum and a maximum, set at once or tweened over time on the frame clock.
#include <functional>
#include <string_view>

#include "platform/ui/GComponent.h"
#include "platform/ui/UITicker.h"

namespace tovrane::ui {

class GProgressBar : public GComponent {
public:
    static constexpr std::string_view kTypeName = "GProgressBar";
    ~GProgressBar() override;
    std::string_view TypeName() const override { return kTypeName; }

    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void SetMin(double min) { min_ = min; }
    void SetMax(double max) { max_ = max; }
    // Stops a running tween.
    void SetValue(double value);

    // Moves the value linearly to `value` over `duration` seconds of frame updates; `onComplete`
    // runs once the value is there (at once for a duration of 0 or less), not when the tween is
    // stopped first.
    void TweenValue(double value, float duration, std::function<void()> onComplete = {});
    bool isTweening() const { return tweenId_ != 0; }

    void Dispose() override;

private:
    bool Tick(float dt);
    void StopTween();

    double min_ = 0.0;
    double max_ = 100.0;
    double value_ = 0.0;
    double tweenFrom_ = 0.0;
    double tweenTo_ = 0.0;
    float tweenDuration_ = 0.0f;
    float tweenElapsed_ = 0.0f;
    UITicker::Id tweenId_ = 0;
    std::function<void()> onTweenComplete_;
};

}  // namespace tovrane::ui
