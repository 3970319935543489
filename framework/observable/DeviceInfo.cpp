#include "framework/observable/DeviceInfo.h"

#include "platform/native/DeviceFacts.h"

namespace tovrane {

native::NetworkReachability DeviceInfo::GetReachability() { return native::Reachability::Internet(); }

std::vector<std::string> DeviceInfo::GetMacAddresses() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::vector<std::string> addresses;
    for (const native::NetworkInterface& entry : native::DeviceFacts::NetworkInterfaces()) {
        std::string text;
        for (std::uint8_t b : entry.hardwareAddress) {
            text.push_back(kHex[b >> 4]);
            text.push_back(kHex[b & 0x0F]);
        }
        if (!text.empty()) addresses.push_back(std::move(text));
    }
    return addresses;
}

std::string DeviceInfo::GetDeviceId() {
    auto addresses = GetMacAddresses();
    return addresses.empty() ? native::DeviceFacts::UniqueIdentifier() : addresses.front();
}

}  // namespace tovrane
