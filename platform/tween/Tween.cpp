/*
 * Runs a tween's clock through its delay, loops and callbacks, leaving what is shown to the Render
 * override. Advance uses up the delay and hands the rest to GotoElapsed, the forward path, which
 * captures start values, renders each loop end it crosses and fires the callbacks; RenderBackTo is
 * the backward path. A callback may kill or rewind the tween halfway through, so both paths note
 * generation_ first and stop once Alive reports a change.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/engine/Log.h"

namespace tovrane::tween {

namespace {

// Frame deltas are floats and their sums land a hair either side of a duration; within this much
// the tween counts as arrived, so it completes on the frame its duration is reached.
constexpr double kArrivalSlack = 1e-5;

void Warn(const std::string& text) {
    engine::LogSink::Instance().Write(engine::LogLevel::Warning, "[TweenManager]" + text);
}

}  // namespace

Tween::Tween(const TweenSettings& defaults)
    : ease_(defaults.defaultEase),
      overshoot_(defaults.defaultOvershootOrAmplitude),
      period_(defaults.defaultPeriod),
      loopType_(defaults.defaultLoopType),
      autoKill_(defaults.defaultAutoKill),
      recyclable_(defaults.defaultRecyclable) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    ease_ = ease;
    overshoot_ = amplitude;
    period_ = period;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loopType_ = type;
    return SetLoops(loops);
}

Tween& Tween::SetLoops(int loops) {
    if (started_ || inSequence_) {
        Warn("SetLoops ignored: the tween has already started or is inside a sequence");
        return *this;
    }
    // Any negative count becomes the one endless marker, since the rest of the code compares with
    // kInfiniteLoops exactly.
    loops_ = loops < 0 ? kInfiniteLoops : (loops == 0 ? 1 : loops);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (started_ || inSequence_) {
        Warn("SetDelay ignored: the tween has already started or is inside a sequence");
        return *this;
    }
    delay_ = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    independent_ = independentOfTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    // A sequence decides when its children end, so they never kill themselves.
    if (!inSequence_) autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetRecyclable(bool recyclable) {
    recyclable_ = recyclable;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

// A dead tween is refused silently, while a sequence's child is refused with a warning that names
// the operation.
bool Tween::Controllable(const char* operation) const {
    if (!active_) return false;
    if (inSequence_) {
        Warn(std::string(operation) + " ignored: the tween is controlled by its sequence");
        return false;
    }
    return true;
}

void Tween::Play() {
    if (Controllable("Play")) playing_ = true;
}

void Tween::Pause() {
    if (Controllable("Pause")) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (!Controllable("Restart")) return;
    Rewind();
    // Has to follow Rewind, which sets delayElapsed_ back to zero. Marking the delay as served
    // makes the next Advance start the tween at once.
    if (!includeDelay) delayElapsed_ = delay_;
    playing_ = true;
}

void Tween::Complete() {
    if (!Controllable("Complete") || complete_ || loops_ == kInfiniteLoops) return;
    // Completing skips any delay still to run. GotoElapsed does not look at playing_, so a paused
    // tween can be completed too.
    delayElapsed_ = delay_;
    GotoElapsed(FullDuration());
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete && !complete_ && !inSequence_ && loops_ != kInfiniteLoops) {
        try {
            Complete();
        } catch (...) {
            // A failing completion callback still ends in the kill that was asked for.
            Kill();
            throw;
        }
        if (!active_) return;  // completing auto-killed it already
    }
    // The state changes before any outside code runs: a nested Kill returns at once, and a
    // GotoElapsed further up the stack sees the new generation and stops.
    active_ = false;
    playing_ = false;
    ++generation_;
    OnKilled();
    // Moved out first, so the notice may drop the last handle to this tween without harm.
    Callback onKill = std::move(onKill_);
    // A moved-from std::function may still hold something, so it is cleared explicitly.
    onKill_ = nullptr;
    if (onKill) onKill();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(LoopDuration());
    if (loops_ == kInfiniteLoops) return std::numeric_limits<float>::infinity();
    return static_cast<float>(FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(elapsed_);
    // With 2 second loops and 5 seconds elapsed, two loops are complete and the answer is 1.
    return static_cast<float>(elapsed_ - completedLoops_ * LoopDuration());
}

double Tween::FullDuration() const {
    if (loops_ == kInfiniteLoops) return std::numeric_limits<double>::infinity();
    return LoopDuration() * loops_;
}

// Callbacks may have captured a handle to this very tween; clearing them breaks that cycle so the
// object can be freed.
void Tween::ReleaseResources() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

// False means the callback killed or rewound the tween, and the caller must leave its state alone.
// A Restart inside OnComplete, for example, yields false and so skips the auto-kill.
bool Tween::Fire(const Callback& callback, unsigned generation) {
    if (callback) callback();
    return Alive(generation);
}

void Tween::Advance(double delta) {
    if (!active_ || !playing_ || complete_) return;
    if (!started_ && delayElapsed_ < delay_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_ - kArrivalSlack) return;
        // What is left of this frame after the delay already moves the tween.
        delta = delayElapsed_ > delay_ ? delayElapsed_ - delay_ : 0.0;
        delayElapsed_ = delay_;
    }
    GotoElapsed(elapsed_ + delta);
}

void Tween::GotoElapsed(double target) {
    if (!active_ || complete_) return;
    const unsigned generation = generation_;
    if (!started_) {
        started_ = true;
        // Rewind leaves captured_ set, so a restarted tween fires OnStart again but keeps the
        // start values it first read.
        if (!captured_) {
            captured_ = true;
            CaptureStart();
        }
        if (!Fire(onStart_, generation)) return;
    }
    const bool endless = loops_ == kInfiniteLoops;
    const double loop = LoopDuration();
    // A loop without length cannot be divided into below. A finite tween finishes all its loops in
    // this one step with a single step notice; an endless one renders and notifies on every call.
    if (loop <= 0.0) {
        RenderLoopPosition(0, 0.0);
        if (!Alive(generation) || !Fire(onUpdate_, generation)) return;
        if (!endless) {
            completedLoops_ = loops_;
            complete_ = true;
        }
        if (!Fire(onStepComplete_, generation)) return;
        if (!endless && Fire(onComplete_, generation) && autoKill_) Kill();
        return;
    }
    const double total = FullDuration();
    if (!endless && target >= total - kArrivalSlack) target = total;
    // This path never moves backwards; a smaller target renders the current position again.
    if (target < elapsed_) target = elapsed_;
    // At the end the loop count is taken directly, because rounding in the division could come out
    // one short. With three 1 second loops, going from 0.9 to 2.2 reaches 2: the ends of loops 0
    // and 1 are rendered, then 0.2 into loop 2.
    const int reached = (!endless && target >= total) ? loops_ : static_cast<int>(std::floor(target / loop));
    // Every loop boundary passed this step ends on its exact end value before the next loop begins.
    while (completedLoops_ < reached) {
        RenderLoopPosition(completedLoops_, loop);
        ++completedLoops_;
        elapsed_ = completedLoops_ * loop;
        if (!Alive(generation)) return;
        // The last loop returns before OnLoopRestart, so the end value stays shown. complete_ is
        // set ahead of the callbacks, which makes a nested Complete do nothing.
        if (!endless && completedLoops_ >= loops_) {
            complete_ = true;
            if (Fire(onUpdate_, generation) && Fire(onStepComplete_, generation) &&
                Fire(onComplete_, generation) && autoKill_) {
                Kill();
            }
            return;
        }
        if (!Fire(onStepComplete_, generation)) return;
        if (loopType_ == LoopType::Restart) OnLoopRestart();
        if (!Alive(generation)) return;
    }
    elapsed_ = target;
    RenderLoopPosition(completedLoops_, target - completedLoops_ * loop);
    if (!Alive(generation)) return;
    Fire(onUpdate_, generation);
}

// Can bring a completed tween back to life, which GotoElapsed refuses to do. It needs captured
// start values to render from, and OnUpdate is the only callback it fires.
void Tween::RenderBackTo(double target) {
    if (!active_ || !captured_) return;
    const unsigned generation = generation_;
    const double loop = LoopDuration();
    if (target <= 0.0) {
        elapsed_ = 0.0;
        completedLoops_ = 0;
        complete_ = false;
        started_ = false;  // coming forward again starts it again
        Render(0.0);
    } else {
        const double total = FullDuration();
        if (target > total) target = total;
        elapsed_ = target;
        complete_ = target >= total;
        completedLoops_ = loop > 0.0 ? static_cast<int>(std::floor(target / loop)) : loops_;
        if (!complete_) {
            RenderLoopPosition(completedLoops_, target - completedLoops_ * loop);
        } else {
            // The full end is the last loop at its full length; index loops_ would be a loop that
            // does not exist.
            RenderLoopPosition(loops_ - 1, loop);
        }
    }
    if (Alive(generation)) Fire(onUpdate_, generation);
}

void Tween::RenderLoopPosition(int loop, double position) {
    const double length = LoopDuration();
    if (position < 0.0) position = 0.0;
    if (position > length) position = length;
    // Odd loops run in reverse: in a 2 second yoyo, 0.5 into loop 1 renders position 1.5.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? length - position : position);
}

void Tween::Rewind() {
    // Tells a GotoElapsed or RenderBackTo still on the stack that its saved progress no longer
    // holds. playing_ is left for the caller to decide.
    ++generation_;
    elapsed_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    started_ = false;
    delayElapsed_ = 0.0;
    if (captured_) RewindContent();
}

void Tween::KillLoggingFailure() {
    try {
        // Kill marks the tween inactive before it calls the notice, so the tween is dead even when
        // the notice throws.
        Kill();
    } catch (const std::exception& error) {
        engine::LogSink::Instance().Write(engine::LogLevel::Error,
                                          std::string("[TweenManager]A tween kill notice failed: ") + error.what());
    } catch (...) {
        engine::LogSink::Instance().Write(engine::LogLevel::Error, "[TweenManager]A tween kill notice failed");
    }
}

}  // namespace tovrane::tween
