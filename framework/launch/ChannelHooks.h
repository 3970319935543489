#pragma once
// The launch chain runs the channel's start-up without knowing the channel library: the channel
// registers these at start-up (arrows point down only).
#include <functional>
#include <optional>
#include <string>

namespace tovrane {

struct ChannelHooks {
    static inline std::function<void()> PreInit;
    static inline std::function<void()> Init;
    // The device language as the channel reports it ("zh_CN", "pt-BR"), and its short code
    // ("zh", "pt"); unset or none while there is no channel.
    static inline std::function<std::optional<std::string>()> DeviceLanguage;
    static inline std::function<std::optional<std::string>()> DeviceLanguageCode;
};

}  // namespace tovrane
