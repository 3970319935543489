#pragma once
// A few platform facts reached without a channel in hand.
#include <optional>
#include <string>

namespace tovrane::channel {

class PlatformInfo {
public:
    // The current channel's answer; false (with a warning) while there is no channel. Any thread.
    static bool IsNetworkAvailable();
    // Clears both update-server addresses, whatever the network mode: this build has none.
    static void Init();
    static bool IsLittleEndian();

    // The resource-update base address and its second; none in this build.
    static const std::optional<std::string>& AssetServerRoot() { return assetServerRoot_; }
    static const std::optional<std::string>& AssetServerRootSecond() { return assetServerRootSecond_; }

private:
    static inline std::optional<std::string> assetServerRoot_;
    static inline std::optional<std::string> assetServerRootSecond_;
};

}  // namespace tovrane::channel
