#pragma once
// What the phone reports about its hardware: the network interfaces with their hardware addresses,
// in the platform's order, and the platform's unique device identifier. The desktop build reports
// no interfaces and an empty identifier unless someone (a test, the console) sets them.
// Device identifiers are personal data: callers never log them in the clear.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/ResetRegistry.h"

namespace tovrane::native {

struct NetworkInterface {
    std::string name;
    std::vector<std::uint8_t> hardwareAddress;  // empty when the platform gives none
};

class DeviceFacts {
public:
    // Any thread.
    static std::vector<NetworkInterface> NetworkInterfaces() {
        Registered();
        std::lock_guard lock(mutex_);
        return interfaces_;
    }
    static void SetNetworkInterfaces(std::vector<NetworkInterface> interfaces) {
        Registered();
        std::lock_guard lock(mutex_);
        interfaces_ = std::move(interfaces);
    }
    static std::string UniqueIdentifier() {
        Registered();
        std::lock_guard lock(mutex_);
        return uniqueIdentifier_;
    }
    static void SetUniqueIdentifier(std::string id) {
        Registered();
        std::lock_guard lock(mutex_);
        uniqueIdentifier_ = std::move(id);
    }
    static void Reset() {
        std::lock_guard lock(mutex_);
        interfaces_.clear();
        uniqueIdentifier_.clear();
    }

private:
    // Tests and restarts put the desktop answers back through the one reset registry.
    static void Registered() { static const engine::RegisterReset reset("DeviceFacts", &DeviceFacts::Reset); }

    static inline std::mutex mutex_;
    static inline std::vector<NetworkInterface> interfaces_;
    static inline std::string uniqueIdentifier_;
};

}  // namespace tovrane::native
