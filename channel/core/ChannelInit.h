#pragma once
// The launch chain's entry to the SDK bootstrap, reached through its channel port, which
// RegisterChannelInit fills.

namespace tovrane::channel {

class ChannelInit {
public:
    // SDKBootstrap::PreInit and SDKBootstrap::Init.
    static void PreInit();
    static void Init();
    // Clears the cached update-server addresses (every network mode has none).
    static void RefreshPlatformInfo();
};

// Fills the launch chain's channel port (PreInit, Init, the device language). Called once by the
// executable at start-up.
void RegisterChannelInit();

}  // namespace tovrane::channel
