#pragma once
// A tween: something that runs over time, after an optional delay, for a number of loops, and tells
// its callbacks when it starts, steps, finishes a loop, completes and is killed. Value tweens and
// sequences share this timing; the manager advances top-level tweens once a frame.
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenSettings.h"

namespace tovrane::tween {

using Callback = std::function<void()>;

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kInfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type);
    Tween& SetLoops(int loops);
    Tween& SetDelay(float seconds);
    // true: advance on unscaled time, whatever the time scale.
    Tween& SetUpdate(bool independentOfTimeScale);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetRecyclable(bool recyclable);
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* target);

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    // Back to the start values and playing again; the delay runs again unless told otherwise.
    void Restart(bool includeDelay = true);
    // Jumps to the end, firing the callbacks on the way; endless tweens cannot complete.
    void Complete();
    // After a kill the tween calls nothing more (its kill notice is the last call).
    void Kill(bool complete = false);
    // Kills without completing; a kill notice that throws is logged instead of escaping, for the
    // library's own passes that must go on to the next tween.
    void KillLoggingFailure();

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_ && !inSequence_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsInSequence() const { return inSequence_; }
    virtual bool IsSequence() const { return false; }

    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const { return completedLoops_; }
    Ease GetEase() const { return ease_; }
    float OvershootOrAmplitude() const { return overshoot_; }
    float Period() const { return period_; }
    float Delay() const { return static_cast<float>(delay_); }
    // One loop, or every loop together (infinite for endless tweens).
    float Duration(bool includeLoops = false) const;
    float Elapsed(bool includeLoops = true) const;
    bool IsIndependentUpdate() const { return independent_; }
    bool IsAutoKill() const { return autoKill_; }
    bool IsRecyclable() const { return recyclable_; }
    const std::string& Id() const { return id_; }
    const void* Target() const { return target_; }

protected:
    explicit Tween(const TweenSettings& defaults);

    virtual double LoopDuration() const = 0;
    // Reads the start values; runs when the tween first starts, after its delay.
    virtual void CaptureStart() {}
    // Shows the tween at `position` seconds into a loop, 0 .. LoopDuration(), already mirrored for yoyo.
    virtual void Render(double position) = 0;
    virtual void OnLoopRestart() {}
    virtual void RewindContent() {}
    virtual void OnKilled() {}
    virtual void ReleaseResources();

    bool Captured() const { return captured_; }
    // True while nothing killed or rewound the tween since `generation` was read.
    bool Alive(unsigned generation) const { return active_ && generation == generation_; }
    unsigned Generation() const { return generation_; }

private:
    friend class Sequence;
    friend class TweenManager;

    double FullDuration() const;
    void Advance(double delta);
    void GotoElapsed(double target);
    void RenderBackTo(double target);
    void RenderLoopPosition(int loop, double position);
    void Rewind();
    bool Fire(const Callback& callback, unsigned generation);
    bool Controllable(const char* operation) const;

    Ease ease_;
    float overshoot_;
    float period_;
    int loops_ = 1;
    LoopType loopType_;
    double delay_ = 0.0;
    bool independent_ = false;
    bool autoKill_;
    bool recyclable_;
    std::string id_;
    const void* target_ = nullptr;

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;

    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool captured_ = false;
    bool complete_ = false;
    bool inSequence_ = false;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    int completedLoops_ = 0;
    unsigned generation_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace tovrane::tween
