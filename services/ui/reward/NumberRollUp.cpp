/*
 * Runs a counter through a chain of tweens that report each value to num2string_. The constructor
 * shows the start value and builds the first stage paused; Play starts it, and for style 1 each
 * completion callback builds the next. Natural end, Stop and an unknown style all lead to Finish,
 * where completed_ guards the callback.
 */
#include "services/ui/reward/NumberRollUp.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/GTextField.h"

namespace tovrane {

NumberRollUp::NumberRollUp(double beginValue, double endValue, NumberToString num2string, RewardType type,
                           std::shared_ptr<ui::GTextField> text, std::function<void()> complete, int tweenStyle)
    : endValue_(endValue),
      num2string_(std::move(num2string)),
      type_(type),
      text_(std::move(text)),
      complete_(std::move(complete)),
      value_(beginValue) {
    Show(beginValue);
    if (tweenStyle == 0) {
        first_ = MakeStage(beginValue, endValue, RewardTransitionConst::kRollUpDuration);
        first_->OnComplete([this] { Finish(); });
    } else if (tweenStyle == 1) {
        // From 100 to 200 the first stage ends at about 120, and the second covers the remaining
        // 80 in half the time.
        const double target1 = beginValue + (endValue - beginValue) * kFirstShare;
        first_ = MakeStage(beginValue, target1, kFirstDuration);
        // Each later stage is made when the one before ends, so it starts on the next frame rather
        // than taking the rest of that frame too.
        first_->OnComplete([this, target1] {
            second_ = MakeStage(target1, endValue_, kSecondDuration);
            second_->OnComplete([this] {
                // The rest moves nothing shown.
                wait_ = tween::TweenManager::Instance().ToDouble([] { return 0.0; }, [](double) {}, 1.0,
                                                                 kWaitDuration);
                wait_->SetUpdate(false).OnComplete([this] { Finish(); });
            });
            // MakeStage returns a paused tween, so a stage made in a callback has to be started
            // here.
            second_->Play();
        });
    }
}

// The stage callbacks capture this, so no stage may outlive the object. Pointers of stages not yet
// made are null and skipped.
NumberRollUp::~NumberRollUp() {
    for (const tween::TweenPtr& stage : {first_, second_, wait_}) {
        if (stage && stage->IsActive()) stage->KillLoggingFailure();
    }
}

tween::TweenPtr NumberRollUp::MakeStage(double from, double to, float duration) {
    auto* self = this;
    tween::TweenPtr stage = tween::TweenManager::Instance().ToDouble(
        [self, from] {
            // The getter returns the stage's own start, not the value last shown, and brings
            // value_ in line with it.
            self->value_ = from;
            return from;
        },
        [self](double value) { self->Show(value); }, to, duration);
    stage->SetUpdate(false).Pause();
    return stage;
}

void NumberRollUp::Show(double value) {
    value_ = value;
    if (num2string_) num2string_(type_, value, text_.get());
}

void NumberRollUp::Play() {
    // Only the first call counts, so a repeated Play can't restart the count or finish twice.
    if (started_) return;
    started_ = true;
    if (first_) {
        first_->Play();
        return;
    }
    // No stage for this style: show where it ends and finish, rather than never completing.
    Show(endValue_);
    Finish();
}

// Doesn't show endValue_: the text stays at the last number reported, and only the completion is
// brought forward.
void NumberRollUp::Stop() {
    if (completed_) return;
    for (const tween::TweenPtr& stage : {first_, second_, wait_}) {
        if (stage && stage->IsActive() && !stage->IsComplete()) stage->Kill(false);
    }
    Finish();
}

void NumberRollUp::Finish() {
    if (completed_) return;
    // Set before the callback runs, so a Stop or Finish called from inside it returns at once.
    completed_ = true;
    if (complete_) complete_();
}

}  // namespace tovrane
