#pragma once
// Runtime facts of the device, asked anew at every call. The identifier and the addresses are
// personal data: never log them in the clear.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/Reachability.h"

namespace tovrane {

class DeviceInfo {
public:
    static native::NetworkReachability GetReachability();
    // Every interface's hardware address as twelve uppercase hexadecimal digits, in the platform's
    // order; interfaces without an address are left out.
    static std::vector<std::string> GetMacAddresses();
    // The first hardware address, else the platform's unique device identifier.
    static std::string GetDeviceId();
    static std::uint32_t GetIPAddress() { return 0; }
};

}  // namespace tovrane
