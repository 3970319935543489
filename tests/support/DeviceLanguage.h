#pragma once
// A device that reports the given language ("zh_CN") and short code ("zh") through the channel
// port, until the next reset.
#include <optional>
#include <string>

#include "framework/launch/LaunchPorts.h"

namespace tovrane::test {

inline void SetDeviceLanguage(std::string full, std::string shortCode) {
    struct Device final : ChannelPort {
        std::optional<std::string> full, code;
        std::optional<std::string> DeviceLanguage() override { return full; }
        std::optional<std::string> DeviceLanguageCode() override { return code; }
    };
    static Device device;
    device.full = std::move(full);
    device.code = std::move(shortCode);
    Port<ChannelPort>::StandIn(device);
}

}  // namespace tovrane::test
