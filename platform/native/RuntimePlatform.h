#pragma once
// Which system the app is running on. The desktop build runs on the desktop; a test (or the
// console) plays a phone by setting another answer.
#include <atomic>

#include "platform/engine/ResetRegistry.h"

namespace tovrane::native {

enum class Platform { Desktop, Android, IPhone };

class RuntimePlatform {
public:
    // Any thread.
    static Platform Current() {
        Registered();
        return current_.load(std::memory_order_acquire);
    }
    static bool IsAndroid() { return Current() == Platform::Android; }
    static bool IsIPhone() { return Current() == Platform::IPhone; }
    static void Set(Platform platform) {
        Registered();
        current_.store(platform, std::memory_order_release);
    }
    static void Reset() { current_.store(Platform::Desktop, std::memory_order_release); }

private:
    static void Registered() { static const engine::RegisterReset reset("RuntimePlatform", &RuntimePlatform::Reset); }

    static inline std::atomic<Platform> current_{Platform::Desktop};
};

}  // namespace tovrane::native
