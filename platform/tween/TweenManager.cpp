/*
 * Creates tweens, holds them in one list and moves them once a frame. The typed makers check their
 * arguments, wrap them in a track and go through AddTweener to Register, which applies the
 * auto-play default and watches capacity. Update walks the list, choosing a clock for each tween,
 * and Compact then drops entries that died or joined a sequence. Callbacks may make or kill tweens
 * at any point, so state is checked again just before each tween is touched and failures are
 * contained per tween.
 */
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

// Runs a step of a tween that may call outside code; a failure is logged and kills the tween.
template <class Fn>
void Guarded(Tween& tween, Fn&& fn) {
    // Nothing derived from a callback's failure leaves here, because KillLoggingFailure catches
    // what the kill notice throws. If fn was itself a Kill that had already taken effect, the
    // second kill returns at once.
    try {
        fn();
    } catch (const std::exception& error) {
        Log(engine::LogLevel::Error, std::string("A tween callback failed; tween killed: ") + error.what());
        tween.KillLoggingFailure();
    } catch (...) {
        Log(engine::LogLevel::Error, "A tween callback failed; tween killed");
        tween.KillLoggingFailure();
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
    // At least one, because Register grows capacity by doubling and zero would stay zero. The
    // raised values are written back so that Settings() agrees with the capacity in use.
    tweenerCapacity_ = std::max(1, tweeners);
    sequenceCapacity_ = std::max(1, sequences);
    settings_.tweenersCapacity = tweenerCapacity_;
    settings_.sequencesCapacity = sequenceCapacity_;
    tweens_.Reserve(static_cast<size_t>(tweenerCapacity_) + static_cast<size_t>(sequenceCapacity_));
}

TweenPtr TweenManager::ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                               float duration) {
    return ToScalar<float>(std::move(getter), std::move(setter), end, duration, "ToFloat");
}

TweenPtr TweenManager::ToFloat(float* target, float end, float duration) {
    return ToScalarAt(target, end, duration, "ToFloat");
}

TweenPtr TweenManager::ToDouble(std::function<double()> getter, std::function<void(double)> setter,
                                double end, float duration) {
    return ToScalar<double>(std::move(getter), std::move(setter), end, duration, "ToDouble");
}

TweenPtr TweenManager::ToDouble(double* target, double end, float duration) {
    return ToScalarAt(target, end, duration, "ToDouble");
}

TweenPtr TweenManager::ToInt(std::function<int()> getter, std::function<void(int)> setter, int end,
                             float duration) {
    return ToScalar<int>(std::move(getter), std::move(setter), end, duration, "ToInt");
}

TweenPtr TweenManager::ToInt(int* target, int end, float duration) {
    return ToScalarAt(target, end, duration, "ToInt");
}

template <class T>
TweenPtr TweenManager::ToScalar(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                                const char* operation) {
    // Calling an empty std::function throws, so it is turned away here rather than failing in the
    // middle of a frame.
    if (!getter || !setter) return Rejected(operation);
    return AddTweener(duration, std::make_unique<ScalarTrack<T>>(std::move(getter), std::move(setter), end));
}

template <class T>
TweenPtr TweenManager::ToScalarAt(T* target, T end, float duration, const char* operation) {
    if (target == nullptr) return Rejected(operation);
    // The lambdas keep the bare pointer, so the target must outlive the tween or the tween must be
    // killed first. Recording it as the target lets KillByTarget find the tween.
    TweenPtr tween = ToScalar<T>([target] { return *target; }, [target](T v) { *target = v; }, end, duration,
                                 operation);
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
    // Killed before it is returned and never registered, so the tween without a track is not
    // advanced and takes no capacity.
    TweenPtr tween = std::make_shared<Tweener>(settings_, 0.0f, nullptr);
    tween->Kill();
    return tween;
}

void TweenManager::Register(const TweenPtr& tween) {
    // A new tween starts out playing, so turning auto-play off means pausing it before its first
    // frame.
    if (!settings_.defaultAutoPlay) tween->Pause();
    tweens_.Add(tween);
    // Cheap answer for the common case: fewer entries than either capacity cannot overflow one.
    if (tweens_.Count() <= static_cast<size_t>(std::min(tweenerCapacity_, sequenceCapacity_))) return;
    int tweeners = 0;
    int sequences = 0;
    tweens_.ForEachLive([&](const TweenPtr& t) {
        // The dead and those taken over by a sequence can stay listed until the next Compact, but
        // they do not use up capacity.
        if (!t->IsActive() || t->IsInSequence()) return;
        (t->IsSequence() ? sequences : tweeners) += 1;
    });
    if (tweeners > tweenerCapacity_ || sequences > sequenceCapacity_) {
        // Only the kind that overflowed doubles: with room for 4 tweeners and 2 sequences, a fifth
        // live tweener gives 8 and 2.
        const int grownTweeners = tweeners > tweenerCapacity_ ? tweenerCapacity_ * 2 : tweenerCapacity_;
        const int grownSequences = sequences > sequenceCapacity_ ? sequenceCapacity_ * 2 : sequenceCapacity_;
        Log(engine::LogLevel::Warning, "Max tweens reached: capacity raised to " +
                                           std::to_string(grownTweeners) + " tweeners / " +
                                           std::to_string(grownSequences) + " sequences");
        SetCapacity(grownTweeners, grownSequences);
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A callback that calls Update would otherwise move tweens a second time within the same
    // frame.
    if (tweens_.Walking()) {
        Log(engine::LogLevel::Warning, "Update called from inside an update; ignored");
        return;
    }
    // Negative deltas count as zero. The pass still runs then, so playing tweens past their delay
    // render and fire OnUpdate without moving.
    const double scaled = scaledDelta > 0.0f ? scaledDelta : 0.0;
    const double unscaled = unscaledDelta > 0.0f ? unscaledDelta : 0.0;
    // Only the tweens present when the pass began move; ones made by callbacks wait for next frame.
    // The list holds each walked tween until the pass ends, so a callback dropping the last
    // handle is harmless.
    tweens_.ForEach([&](TweenPtr& tween) {
        // Tested when each tween's turn comes, since a callback earlier in this pass may have
        // killed it or put it in a sequence.
        if (!tween->active_ || tween->inSequence_) return;
        Guarded(*tween, [&] { tween->Advance(tween->independent_ ? unscaled : scaled); });
    });
    Compact();
}

void TweenManager::Compact() {
    // During a pass the dead are only marked; they go when it ends.
    tweens_.RemoveIf([](const TweenPtr& tween) {
        // Has to come before the dead are handled: a sequence's child leaves this list with its
        // callbacks intact, while a dead tween has them released even if someone still holds a
        // handle.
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
    tweens_.ForEachLive([&](const TweenPtr& tween) {
        if (tween->active_ && !tween->inSequence_ && match(*tween)) picked.push_back(tween);
    });
    int killed = 0;
    for (const TweenPtr& tween : picked) {
        // An earlier kill's callback may have ended this one already; it is then not counted.
        if (!tween->active_) continue;
        // Guarded as in the frame's pass: one failing callback must not leave the rest alive.
        Guarded(*tween, [&] { tween->Kill(complete); });
        // Counted even when a callback failed, since Guarded leaves the tween dead in that case as
        // well.
        ++killed;
    }
    Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    // Null is what a tween without a target holds, so matching it would kill every untargeted
    // tween.
    if (target == nullptr) return 0;
    return KillMatching([target](const Tween& t) { return t.Target() == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    // The id is compared only while picking, before any callback runs, so a view of a tween's own
    // Id() can be passed.
    return KillMatching([id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    // Filtered here as well, because entries wait for Compact after they die or join a sequence.
    tweens_.ForEachLive([&](const TweenPtr& tween) { count += tween->active_ && !tween->inSequence_ ? 1 : 0; });
    return count;
}

}  // namespace tovrane::tween
