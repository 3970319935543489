#pragma once
// The launch chain runs the channel's start-up without knowing the channel library: the channel
// registers these at start-up (arrows point down only).
#include <functional>

namespace tovrane {

struct ChannelHooks {
    static inline std::function<void()> PreInit;
    static inline std::function<void()> Init;
};

}  // namespace tovrane
