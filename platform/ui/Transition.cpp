#include "platform/ui/Transition.h"

#include <utility>

#include "platform/ui/GComponent.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

Transition::Transition(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

Transition::~Transition() { UITicker::Instance().Remove(tickId_); }

void Transition::Play(std::function<void()> onComplete) {
    if (owner_ != nullptr && owner_->isDisposed()) {
        LogError("[Transition]", "'" + name_ + "' cannot play on a disposed component");
        return;
    }
    if (playing_) Stop(true);
    // The completion just run may have started a play of its own; this one replaces it, and its tick
    // must go too, or it would run on with nobody able to remove it.
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    playing_ = true;
    elapsed_ = 0.0f;
    onComplete_ = std::move(onComplete);
    tickId_ = UITicker::Instance().Add([this](float dt) { return Tick(dt); });
}

void Transition::Stop(bool complete) {
    if (!playing_) return;
    playing_ = false;
    elapsed_ = duration_;
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete && done) done();
}

bool Transition::Tick(float dt) {
    elapsed_ += dt;
    if (elapsed_ < duration_) return true;
    elapsed_ = duration_;
    playing_ = false;
    tickId_ = 0;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    // The completion may dispose the owner and with it this transition; touch nothing afterwards.
    if (done) done();
    return false;
}

}  // namespace tovrane::ui
