#pragma once
// The managed-memory collector's settings as the game reads them. Nothing is collected here: the
// mode, the incremental flag and the time slice are state, and a mode change is announced to every
// listener, as the phone's runtime does.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/ResetRegistry.h"

namespace tovrane::engine {

enum class GCMode { Disabled = 0, Enabled = 1, Manual = 2 };

inline const char* GCModeName(GCMode mode) {
    switch (mode) {
        case GCMode::Disabled: return "Disabled";
        case GCMode::Enabled: return "Enabled";
        case GCMode::Manual: return "Manual";
    }
    return "Enabled";
}

class GarbageCollector {
public:
    using ModeListener = std::function<void(GCMode)>;

    // Any thread.
    static bool isIncremental() {
        std::lock_guard lock(mutex_);
        return incremental_;
    }
    static void SetIncremental(bool incremental) {
        Registered();
        std::lock_guard lock(mutex_);
        incremental_ = incremental;
    }
    static std::uint64_t incrementalTimeSliceNanoseconds() {
        std::lock_guard lock(mutex_);
        return timeSlice_;
    }
    static void SetIncrementalTimeSliceNanoseconds(std::uint64_t nanoseconds) {
        Registered();
        std::lock_guard lock(mutex_);
        timeSlice_ = nanoseconds;
    }
    static GCMode mode() {
        std::lock_guard lock(mutex_);
        return mode_;
    }
    // Listeners hear only real changes, outside the lock.
    static void SetMode(GCMode mode) {
        Registered();
        std::vector<ModeListener> listeners;
        {
            std::lock_guard lock(mutex_);
            if (mode_ == mode) return;
            mode_ = mode;
            listeners = listeners_;
        }
        for (const auto& listener : listeners) listener(mode);
    }
    static void AddModeChanged(ModeListener listener) {
        std::lock_guard lock(mutex_);
        listeners_.push_back(std::move(listener));
    }

    // The settings go back to their start values; the listeners stay, as they do for the process.
    static void Reset() {
        std::lock_guard lock(mutex_);
        incremental_ = true;
        timeSlice_ = kDefaultTimeSlice;
        mode_ = GCMode::Enabled;
    }

private:
    static constexpr std::uint64_t kDefaultTimeSlice = 3'000'000;  // 3 ms

    static void Registered() { static const RegisterReset reset("GarbageCollector", &GarbageCollector::Reset); }

    static inline std::mutex mutex_;
    static inline bool incremental_ = true;
    static inline std::uint64_t timeSlice_ = kDefaultTimeSlice;
    static inline GCMode mode_ = GCMode::Enabled;
    static inline std::vector<ModeListener> listeners_;
};

}  // namespace tovrane::engine
