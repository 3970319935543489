#pragma once
// The launch chain's entry to the SDK bootstrap, reached through ChannelHooks, which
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

// Hands PreInit and Init to the framework's launch chain. Called once by the executable at start-up.
void RegisterChannelInit();

}  // namespace tovrane::channel
