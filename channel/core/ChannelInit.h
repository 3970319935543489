#pragma once
// Start-up of the native-facing objects: the platform-OS object, then the channel.
// The launch chain reaches these through ChannelHooks, which RegisterChannelInit fills.
namespace tovrane::channel {

class ChannelInit {
public:
    // Before the frame root exists; nothing needs doing yet.
    static void PreInit();
    // "[PlatformOS]", then "[Channel]" with the default channel, under the frame root.
    static void Init();
    // Clears the cached update-server addresses (every network mode has none).
    static void RefreshPlatformInfo();
};

// Hands PreInit and Init to the framework's launch chain. Called once by the executable at start-up.
void RegisterChannelInit();

}  // namespace tovrane::channel
