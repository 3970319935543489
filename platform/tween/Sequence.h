#pragma once
// A timeline of tweens and callbacks played as one tween. Items are placed before the sequence
// first starts; once it runs, its layout is fixed.
#include <vector>

#include "platform/tween/Tween.h"

namespace tovrane::tween {

class Sequence final : public Tween {
public:
    explicit Sequence(const TweenSettings& defaults);

    // At the current end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // At the same time as the last appended tween.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atTime, const TweenPtr& tween);
    // The same for a tween still being configured in a chain (`Append(manager.ToFloat(...)->SetDelay(1))`).
    Sequence& Append(Tween& tween) { return Append(tween.weak_from_this().lock()); }
    Sequence& Join(Tween& tween) { return Join(tween.weak_from_this().lock()); }
    Sequence& Insert(float atTime, Tween& tween) { return Insert(atTime, tween.weak_from_this().lock()); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

    bool IsSequence() const override { return true; }
    size_t ItemCount() const { return items_.size(); }

protected:
    double LoopDuration() const override { return duration_; }
    void Render(double position) override;
    void OnLoopRestart() override;
    void RewindContent() override;
    void OnKilled() override;
    void ReleaseResources() override;

private:
    struct Item {
        TweenPtr tween;
        Callback callback;
        double start = 0.0;
    };

    bool CanAdd(const char* operation) const;
    void Place(double start, const TweenPtr& tween, const char* operation);
    void Forward(double from, double to, unsigned generation);
    void Backward(double to, unsigned generation);

    std::vector<Item> items_;
    double duration_ = 0.0;
    double lastAppendAt_ = 0.0;
    double shownAt_ = -1.0;  // below 0: nothing of this loop shown yet
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace tovrane::tween
