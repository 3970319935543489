#pragma once
// The small vocabulary every channel shares: the names channels report, build kinds, network modes.
#include <cstdint>
#include <string_view>

#include "framework/launch/ChannelType.h"

namespace tovrane::channel {

struct ChannelName {
    static constexpr std::string_view Base = "Base";
    static constexpr std::string_view Windows = "Windows";
    static constexpr std::string_view Android = "Android";
    static constexpr std::string_view iOS = "iOS";
    static constexpr std::string_view Halvenor = "Halvenor";
};

enum class BuildType : std::int32_t { Debug = 1, DebugFormal = 2, Release = 3, All = 4 };

// The framework's channel kind under the channel's own name: one type, two spellings.
using NetMode = tovrane::ChannelType;

}  // namespace tovrane::channel
