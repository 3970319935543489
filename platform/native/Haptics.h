#pragma once
// The phone's vibrator. Nothing shakes on a desktop; the count lets the game's settings be checked.
#include <atomic>
#include <cstddef>

namespace tovrane::native {

class Haptics {
public:
    // The platform's standard short vibration.
    static void Vibrate() { count_.fetch_add(1, std::memory_order_relaxed); }
    static std::size_t VibrateCount() { return count_.load(std::memory_order_relaxed); }
    static void Reset() { count_.store(0, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::size_t> count_{0};
};

}  // namespace tovrane::native
