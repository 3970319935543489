#pragma once

namespace tovrane {

enum class ChannelType { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };

// The current channel kind; the channel manager sets it at start, the loading window reads it.
struct CurrentChannel {
    static inline ChannelType Type = ChannelType::LocalDebug;
};

}  // namespace tovrane
