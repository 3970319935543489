#pragma once
// Makes tweens and sequences and advances them once a frame. Tweens added during a frame's pass
// first move on the next frame; tweens killed during it are skipped and dropped after the pass.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/PassList.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSettings.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTrack.h"

namespace tovrane::tween {

class TweenManager {
public:
    static TweenManager& Instance();

    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Defaults for tweens made from now on, and the capacity the settings name.
    void Init(const TweenSettings& settings);
    // Room reserved up front; going past it still works, grows and says so in the log.
    void SetCapacity(int tweeners, int sequences);
    const TweenSettings& Settings() const { return settings_; }
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    TweenPtr ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration);
    TweenPtr ToFloat(float* target, float end, float duration);
    TweenPtr ToDouble(std::function<double()> getter, std::function<void(double)> setter, double end,
                      float duration);
    TweenPtr ToDouble(double* target, double end, float duration);
    TweenPtr ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    TweenPtr ToInt(int* target, int end, float duration);

    // Positions, scales and Euler rotations: any vector with x, y, z.
    template <Vector3Like V>
    TweenPtr ToVector(std::type_identity_t<std::function<V()>> getter,
                      std::type_identity_t<std::function<void(const V&)>> setter, V end, float duration);
    template <Vector3Like V>
    TweenPtr ToVector(V* target, V end, float duration);

    // Starts from the value at start and ends exactly on it. Shakes run on a linear clock.
    template <Vector3Like V>
    TweenPtr Shake(std::type_identity_t<std::function<V()>> getter,
                   std::type_identity_t<std::function<void(const V&)>> setter, float duration, V strength,
                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    SequencePtr NewSequence();

    // Once a frame; each tween takes the delta of the clock it runs on.
    void Update(float scaledDelta, float unscaledDelta);

    // Each answers how many live top-level tweens it killed. A failing callback is logged and its
    // tween killed all the same, as in Update.
    int KillAll(bool complete = false);
    int KillByTarget(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);

    int ActiveCount() const;
    int TweenerCapacity() const { return tweenerCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

private:
    TweenPtr AddTweener(float duration, std::unique_ptr<ValueTrack> track);
    template <class T>
    TweenPtr ToScalar(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                      const char* operation);
    template <class T>
    TweenPtr ToScalarAt(T* target, T end, float duration, const char* operation);
    TweenPtr Rejected(const char* operation);
    void Register(const TweenPtr& tween);
    template <class Match>
    int KillMatching(Match match, bool complete);
    void Compact();

    TweenSettings settings_;
    int tweenerCapacity_ = 0;
    int sequenceCapacity_ = 0;
    engine::PassList<TweenPtr> tweens_;
    std::mt19937 random_;
};

template <Vector3Like V>
TweenPtr TweenManager::ToVector(std::type_identity_t<std::function<V()>> getter,
                                std::type_identity_t<std::function<void(const V&)>> setter, V end,
                                float duration) {
    if (!getter || !setter) return Rejected("ToVector");
    return AddTweener(duration, std::make_unique<VectorTrack<V>>(std::move(getter), std::move(setter), end));
}

template <Vector3Like V>
TweenPtr TweenManager::ToVector(V* target, V end, float duration) {
    if (target == nullptr) return Rejected("ToVector");
    TweenPtr tween =
        ToVector<V>([target] { return *target; }, [target](const V& v) { *target = v; }, end, duration);
    tween->SetTarget(target);
    return tween;
}

template <Vector3Like V>
TweenPtr TweenManager::Shake(std::type_identity_t<std::function<V()>> getter,
                             std::type_identity_t<std::function<void(const V&)>> setter, float duration,
                             V strength, int vibrato, float randomness, bool fadeOut) {
    if (!getter || !setter) return Rejected("Shake");
    ShakePath path = ShakePath::Make(
        random_, duration,
        {static_cast<float>(strength.x), static_cast<float>(strength.y), static_cast<float>(strength.z)},
        vibrato, randomness, fadeOut);
    TweenPtr tween = AddTweener(
        duration,
        std::make_unique<ShakeTrack<V>>(std::move(getter), std::move(setter), std::move(path), strength));
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace tovrane::tween
