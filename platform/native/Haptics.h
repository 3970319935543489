#pragma once
// The phone's vibrator and haptics library. Nothing shakes on a desktop; the records let the game's
// settings be checked.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace tovrane::native {

// The haptic feedback kinds the app asks for.
enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

class Haptics {
public:
    struct HapticCall {
        HapticKind kind = HapticKind::None;
        bool allowFallback = false;
    };
    struct TimedVibration {
        std::int64_t milliseconds = 0;
        std::int32_t amplitude = 0;
    };

    // The platform's standard short vibration.
    static void Vibrate() { count_.fetch_add(1, std::memory_order_relaxed); }
    static std::size_t VibrateCount() { return count_.load(std::memory_order_relaxed); }

    // The haptics library's feedback of a kind; the second argument lets it fall back to a plain
    // vibration on devices without haptics.
    static void Haptic(HapticKind kind, bool allowFallback) {
        std::lock_guard lock(mutex());
        haptics().push_back({kind, allowFallback});
    }
    static std::vector<HapticCall> HapticCalls() {
        std::lock_guard lock(mutex());
        return haptics();
    }

    // A vibration of a length and strength, as the Android channel asks for one.
    static void VibrateFor(std::int64_t milliseconds, std::int32_t amplitude) {
        std::lock_guard lock(mutex());
        timed().push_back({milliseconds, amplitude});
    }
    static std::vector<TimedVibration> TimedVibrations() {
        std::lock_guard lock(mutex());
        return timed();
    }

    static void Reset() {
        count_.store(0, std::memory_order_relaxed);
        std::lock_guard lock(mutex());
        haptics().clear();
        timed().clear();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<HapticCall>& haptics() {
        static std::vector<HapticCall> calls;
        return calls;
    }
    static std::vector<TimedVibration>& timed() {
        static std::vector<TimedVibration> calls;
        return calls;
    }
    static inline std::atomic<std::size_t> count_{0};
};

}  // namespace tovrane::native
