#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace tovrane::tween {

namespace {

void Log(engine::LogLevel level, const std::string& text) {
    engine::LogSink::Instance().Write(level, "[TweenManager]" + text);
}

// The kill notice is outside code too; a second failure there must not escape the frame's pass.
void KillFailed(Tween& tween) {
    try {
        tween.Kill();
    } catch (const std::exception& error) {
        Log(engine::LogLevel::Error, std::string("A tween kill notice failed: ") + error.what());
    } catch (...) {
        Log(engine::LogLevel::Error, "A tween kill notice failed");
    }
}

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

TweenManager::TweenManager() { SetCapacity(settings_.tweenersCapacity, settings_.sequencesCapacity); }

void TweenManager::Init(const TweenSettings& settings) {
    settings_ = settings;
    SetCapacity(settings.tweenersCapacity, settings.sequencesCapacity);
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    tweenerCapacity_ = std::max(1, tweeners);
    sequenceCapacity_ = std::max(1, sequences);
    settings_.tweenersCapacity = tweenerCapacity_;
    settings_.sequencesCapacity = sequenceCapacity_;
    tweens_.reserve(static_cast<size_t>(tweenerCapacity_) + static_cast<size_t>(sequenceCapacity_));
}

TweenPtr TweenManager::ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                               float duration) {
    if (!getter || !setter) return Rejected("ToFloat");
    return AddTweener(duration,
                      std::make_unique<ScalarTrack<float>>(std::move(getter), std::move(setter), end));
}

TweenPtr TweenManager::ToFloat(float* target, float end, float duration) {
    if (target == nullptr) return Rejected("ToFloat");
    TweenPtr tween = ToFloat([target] { return *target; }, [target](float v) { *target = v; }, end, duration);
    tween->SetTarget(target);
    return tween;
}

TweenPtr TweenManager::ToDouble(std::function<double()> getter, std::function<void(double)> setter,
                                double end, float duration) {
    if (!getter || !setter) return Rejected("ToDouble");
    return AddTweener(duration,
                      std::make_unique<ScalarTrack<double>>(std::move(getter), std::move(setter), end));
}

TweenPtr TweenManager::ToDouble(double* target, double end, float duration) {
    if (target == nullptr) return Rejected("ToDouble");
    TweenPtr tween =
        ToDouble([target] { return *target; }, [target](double v) { *target = v; }, end, duration);
    tween->SetTarget(target);
    return tween;
}

TweenPtr TweenManager::ToInt(std::function<int()> getter, std::function<void(int)> setter, int end,
                             float duration) {
    if (!getter || !setter) return Rejected("ToInt");
    return AddTweener(duration,
                      std::make_unique<ScalarTrack<int>>(std::move(getter), std::move(setter), end));
}

TweenPtr TweenManager::ToInt(int* target, int end, float duration) {
    if (target == nullptr) return Rejected("ToInt");
    TweenPtr tween = ToInt([target] { return *target; }, [target](int v) { *target = v; }, end, duration);
    tween->SetTarget(target);
    return tween;
}

SequencePtr TweenManager::NewSequence() {
    auto sequence = std::make_shared<Sequence>(settings_);
    Register(sequence);
    return sequence;
}

TweenPtr TweenManager::AddTweener(float duration, std::unique_ptr<ValueTrack> track) {
    TweenPtr tween = std::make_shared<Tweener>(settings_, duration, std::move(track));
    Register(tween);
    return tween;
}

// A bad argument still gives the caller a handle to chain on; it is dead and never moves anything.
TweenPtr TweenManager::Rejected(const char* operation) {
    Log(engine::LogLevel::Warning,
        std::string(operation) + ": missing target, getter or setter; no tween made");
    TweenPtr tween = std::make_shared<Tweener>(settings_, 0.0f, nullptr);
    tween->Kill();
    return tween;
}

void TweenManager::Register(const TweenPtr& tween) {
    if (!settings_.defaultAutoPlay) tween->Pause();
    tweens_.push_back(tween);
    // Cheap answer for the common case: fewer entries than either capacity cannot overflow one.
    if (tweens_.size() <= static_cast<size_t>(std::min(tweenerCapacity_, sequenceCapacity_))) return;
    int tweeners = 0;
    int sequences = 0;
    for (const TweenPtr& t : tweens_) {
        if (!t->IsActive() || t->IsInSequence()) continue;
        (t->IsSequence() ? sequences : tweeners) += 1;
    }
    if (tweeners > tweenerCapacity_ || sequences > sequenceCapacity_) {
        const int grownTweeners = tweeners > tweenerCapacity_ ? tweenerCapacity_ * 2 : tweenerCapacity_;
        const int grownSequences = sequences > sequenceCapacity_ ? sequenceCapacity_ * 2 : sequenceCapacity_;
        Log(engine::LogLevel::Warning, "Max tweens reached: capacity raised to " +
                                           std::to_string(grownTweeners) + " tweeners / " +
                                           std::to_string(grownSequences) + " sequences");
        SetCapacity(grownTweeners, grownSequences);
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) {
        Log(engine::LogLevel::Warning, "Update called from inside an update; ignored");
        return;
    }
    updating_ = true;
    const double scaled = scaledDelta > 0.0f ? scaledDelta : 0.0;
    const double unscaled = unscaledDelta > 0.0f ? unscaledDelta : 0.0;
    // Only the tweens present when the pass began move; ones made by callbacks wait for next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenPtr tween = tweens_[i];  // a copy, so a callback dropping the last handle is harmless
        if (!tween->active_ || tween->inSequence_) continue;
        try {
            tween->Advance(tween->independent_ ? unscaled : scaled);
        } catch (const std::exception& error) {
            Log(engine::LogLevel::Error,
                std::string("A tween callback failed; tween killed: ") + error.what());
            KillFailed(*tween);
        } catch (...) {
            Log(engine::LogLevel::Error, "A tween callback failed; tween killed");
            KillFailed(*tween);
        }
    }
    updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    if (updating_) return;
    std::erase_if(tweens_, [](const TweenPtr& tween) {
        if (tween->inSequence_) return true;  // its sequence owns it now
        if (tween->active_) return false;
        tween->ReleaseResources();
        return true;
    });
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    // Picked first: kills may run callbacks that make or kill other tweens.
    std::vector<TweenPtr> picked;
    for (const TweenPtr& tween : tweens_) {
        if (tween->active_ && !tween->inSequence_ && match(*tween)) picked.push_back(tween);
    }
    int killed = 0;
    for (const TweenPtr& tween : picked) {
        if (!tween->active_) continue;
        // Guarded as in the frame's pass: one failing callback must not leave the rest alive.
        try {
            tween->Kill(complete);
        } catch (const std::exception& error) {
            Log(engine::LogLevel::Error,
                std::string("A tween callback failed; tween killed: ") + error.what());
            KillFailed(*tween);
        } catch (...) {
            Log(engine::LogLevel::Error, "A tween callback failed; tween killed");
            KillFailed(*tween);
        }
        ++killed;
    }
    Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return KillMatching([target](const Tween& t) { return t.Target() == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillMatching([id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
        return tween->active_ && !tween->inSequence_;
    }));
}

}  // namespace tovrane::tween
