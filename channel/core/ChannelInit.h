#pragma once
// Start-up of the native-facing objects: the platform-OS object, then the channel.
// The launch chain reaches these through its channel port, which RegisterChannelInit fills.
#include <functional>

#include "framework/launch/AppConst.h"

namespace tovrane::channel {

enum class AppChannelKind { PlatformBridge, Channel, AnalyticsCore };

// One configured implementation in AppConfig::Channels: its kind and how it starts (for the channel
// kind, a call of Channel::Init with the implementation).
class AppChannelEntry : public IAppChannel {
public:
    AppChannelEntry(AppChannelKind kind, std::function<void()> init) : kind_(kind), init_(std::move(init)) {}
    AppChannelKind Kind() const { return kind_; }
    void Init() const {
        if (init_) init_();
    }

private:
    AppChannelKind kind_;
    std::function<void()> init_;
};

class ChannelInit {
public:
    // Before the frame root exists; nothing needs doing yet.
    static void PreInit();
    // The first configured entry of each kind starts: the platform bridge ("[PlatformOS]"), the
    // channel ("[Channel]"), then the analytics core; a kind without an entry takes its default.
    static void Init();
    // Clears the cached update-server addresses (every network mode has none).
    static void RefreshPlatformInfo();
};

// Fills the launch chain's channel port (PreInit, Init, the device language). Called once by the
// executable at start-up.
void RegisterChannelInit();

}  // namespace tovrane::channel
