#pragma once
// Process-wide single instance, created on first use from any thread. The queued dispatchers and
// the thread manager are reached from worker threads, so creation is guarded; everything else
// about them stays main-thread work.
#include <atomic>
#include <mutex>

#include "platform/engine/ResetRegistry.h"

namespace tovrane {

template <typename T>
class ProcessSingleton {
public:
    static T& Instance() {
        T* instance = instance_.load(std::memory_order_acquire);
        if (instance == nullptr) {
            std::lock_guard lock(creationMutex_);
            instance = instance_.load(std::memory_order_relaxed);
            if (instance == nullptr) {
                instance = new T();
                instance_.store(instance, std::memory_order_release);
                // Queued dispatchers empty on reset; the instance stays for other threads.
                if constexpr (requires(T& t) { t.Clear(); }) {
                    engine::ResetRegistry::AddFor<T>([] {
                        if (T* live = instance_.load(std::memory_order_acquire)) live->Clear();
                    });
                }
            }
        }
        return *instance;
    }

    static bool HasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // Main thread, when no other thread can still be using the instance (shutdown, tests).
    static void DestroyInstance() {
        std::lock_guard lock(creationMutex_);
        delete instance_.exchange(nullptr, std::memory_order_acq_rel);
    }

protected:
    ProcessSingleton() = default;
    ~ProcessSingleton() = default;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex creationMutex_;
};

}  // namespace tovrane
