#include "platform/tween/Sequence.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace tovrane::tween {

namespace {

constexpr double kArrivalSlack = 1e-5;

void Warn(const std::string& text) {
    engine::LogSink::Instance().Write(engine::LogLevel::Warning, "[TweenManager]" + text);
}

TweenSettings SequenceDefaults(TweenSettings defaults) {
    // A sequence's clock runs straight unless asked; its children carry their own curves.
    defaults.defaultEase = Ease::Linear;
    return defaults;
}

}  // namespace

Sequence::Sequence(const TweenSettings& defaults) : Tween(SequenceDefaults(defaults)) {}

bool Sequence::CanAdd(const char* operation) const {
    if (!IsActive() || IsStarted() || Captured()) {
        Warn(std::string(operation) + " ignored: the sequence has started or was killed");
        return false;
    }
    return true;
}

void Sequence::Place(double start, const TweenPtr& tween, const char* operation) {
    if (!CanAdd(operation)) return;
    if (!tween || tween.get() == this || !tween->IsActive() || tween->IsStarted() || tween->IsInSequence()) {
        Warn(std::string(operation) + " ignored: the tween is missing, killed, started or already nested");
        return;
    }
    if (tween->loops_ == kInfiniteLoops) {
        Warn(std::string(operation) + ": an endless tween inside a sequence plays one loop");
        tween->loops_ = 1;
    }
    tween->inSequence_ = true;
    tween->autoKill_ = false;
    tween->playing_ = true;
    // A child's delay becomes its place on the timeline.
    start += tween->delay_;
    tween->delay_ = 0.0;
    tween->delayElapsed_ = 0.0;
    items_.push_back(Item{tween, nullptr, start});
    duration_ = std::max(duration_, start + tween->FullDuration());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    const double at = duration_;
    const size_t before = items_.size();
    Place(at, tween, "Append");
    if (items_.size() != before) lastAppendAt_ = at;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(lastAppendAt_, tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) {
    Place(atTime > 0.0f ? atTime : 0.0, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd("AppendInterval") && seconds > 0.0f) duration_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (CanAdd("AppendCallback")) items_.push_back(Item{nullptr, std::move(callback), duration_});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    if (!CanAdd("InsertCallback")) return *this;
    const double at = atTime > 0.0f ? atTime : 0.0;
    items_.push_back(Item{nullptr, std::move(callback), at});
    duration_ = std::max(duration_, at);
    return *this;
}

void Sequence::Render(double position) {
    double at = position;
    if (GetEase() != Ease::Linear && position > 0.0 && position < duration_) {
        at = EvaluateEase(GetEase(), static_cast<float>(position), static_cast<float>(duration_),
                          OvershootOrAmplitude(), Period()) *
             duration_;
        at = std::clamp(at, 0.0, duration_);
    }
    const unsigned generation = Generation();
    if (shownAt_ < 0.0 || at >= shownAt_) {
        const double from = shownAt_;
        shownAt_ = at;
        Forward(from, at, generation);
    } else {
        shownAt_ = at;
        Backward(at, generation);
    }
}

// Items run in the order they were placed, so appended steps follow each other even when one
// frame covers several of them.
void Sequence::Forward(double from, double to, unsigned generation) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            if (from < item.start && item.start <= to + kArrivalSlack && item.callback) {
                item.callback();
                if (!Alive(generation)) return;
            }
            continue;
        }
        Tween& child = *item.tween;
        if (!child.active_ || child.complete_ || to + kArrivalSlack < item.start) continue;
        const double full = child.FullDuration();
        double local = to - item.start;
        if (local >= full - kArrivalSlack) local = full;
        if (local < 0.0) local = 0.0;
        child.GotoElapsed(local);
        if (!Alive(generation)) return;
    }
}

void Sequence::Backward(double to, unsigned generation) {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween) continue;
        Tween& child = *item.tween;
        if (!child.active_ || !child.captured_) continue;
        const double local = std::max(0.0, to - item.start);
        if (local >= child.elapsed_) continue;
        child.RenderBackTo(local);
        if (!Alive(generation)) return;
    }
}

void Sequence::OnLoopRestart() {
    // Rewound last to first, so where two children share a value the earliest one's start shows.
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i].tween && items_[i].tween->active_) items_[i].tween->Rewind();
    }
    shownAt_ = -1.0;
}

void Sequence::RewindContent() { OnLoopRestart(); }

void Sequence::OnKilled() {
    // One child's failing kill notice must not leave the children after it alive.
    for (Item& item : items_) {
        if (!item.tween) continue;
        item.tween->KillLoggingFailure();
    }
}

void Sequence::ReleaseResources() {
    Tween::ReleaseResources();
    for (Item& item : items_) {
        if (item.tween) item.tween->ReleaseResources();
    }
    items_.clear();
}

}  // namespace tovrane::tween
