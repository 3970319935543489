#pragma once
// Counts a shown amount from an old value to a new one: style 0 in one 0.5 s stage; style 1 in
// three (a fifth of the way in 1 s, the rest in 0.5 s, then 0.5 s of rest). The stages run on the
// game clock; the first is made paused and starts with Play, each later one when the one before
// ends; `complete` runs exactly once, at the end, on
// Stop or on Finish. A style without stages completes on Play, showing the end value.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"
#include "platform/ui/Fwd.h"
#include "services/ui/reward/RewardFlyArgs.h"

namespace tovrane {

class NumberRollUp {
public:
    using NumberToString = std::function<void(RewardType type, double value, ui::GTextField* text)>;

    static constexpr float kFirstDuration = 1.0f;
    static constexpr float kSecondDuration = 0.5f;
    static constexpr float kWaitDuration = 0.5f;
    // The single-precision 0.2.
    static constexpr double kFirstShare = static_cast<double>(0.2f);

    NumberRollUp(double beginValue, double endValue, NumberToString num2string, RewardType type,
                 std::shared_ptr<ui::GTextField> text, std::function<void()> complete, int tweenStyle);
    // Kills the stages still running, without completing.
    ~NumberRollUp();
    NumberRollUp(const NumberRollUp&) = delete;
    NumberRollUp& operator=(const NumberRollUp&) = delete;

    void Play();
    void Stop();
    void Finish();

    bool completed() const { return completed_; }
    bool started() const { return started_; }

private:
    tween::TweenPtr MakeStage(double from, double to, float duration);
    void Show(double value);

    double endValue_;
    NumberToString num2string_;
    RewardType type_;
    std::shared_ptr<ui::GTextField> text_;
    std::function<void()> complete_;
    bool completed_ = false;
    bool started_ = false;
    double value_ = 0;
    tween::TweenPtr first_;
    tween::TweenPtr second_;
    tween::TweenPtr wait_;
};

}  // namespace tovrane
