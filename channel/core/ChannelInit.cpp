/*
 * Connects the launch chain to the channel layer by filling three ports with small adapters. The
 * launch adapter forwards start-up to the SDK bootstrap, while the language and cipher adapters
 * look up the current channel on every call and keep no pointer to it, so a later change of
 * channel takes effect at once. With no current channel they fall back rather than fail.
 */
#include "channel/core/ChannelInit.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/CrashReport.h"
#include "channel/core/PlatformInfo.h"
#include "channel/core/SDKBootstrap.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/scene/MainScenePort.h"

namespace tovrane::channel {

void ChannelInit::PreInit() { SDKBootstrap::PreInit(); }
void ChannelInit::Init() { SDKBootstrap::Init(); }

void ChannelInit::RefreshPlatformInfo() { PlatformInfo::Init(); }

namespace {
// Both language queries answer nullopt while no channel is current, so a caller must handle an
// absent language.
struct LaunchChannel final : ChannelPort {
    void PreInit() override { ChannelInit::PreInit(); }
    void Init() override { ChannelInit::Init(); }
    std::optional<std::string> DeviceLanguage() override {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->Lang() : std::nullopt;
    }
    std::optional<std::string> DeviceLanguageCode() override {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->LanguageCode() : std::nullopt;
    }
};

// Enciphered files go through whichever channel is current when they are read or written.
struct CurrentChannelCipher final : ChannelCipherPort {
    std::string Encrypt(const std::string& path, const std::string& text, const std::string& extra) override {
        BaseChannel* channel = Channel::Current();
        // The qualified call runs the port's own default instead of dispatching back to this
        // override, which would recurse without end.
        return channel ? channel->EncryptString(path, text, extra) : ChannelCipherPort::Encrypt(path, text, extra);
    }
    std::string Decrypt(const std::string& path, const std::string& text, const std::string& extra) override {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->DecryptString(path, text, extra) : ChannelCipherPort::Decrypt(path, text, extra);
    }
};

// The main scene's start-up as the game has it, with crash reporting started from the channel.
struct ChannelMainScene final : MainScenePort {
    void InitCrashReport() override { CrashReport::StartForCurrentChannel(); }
};
}  // namespace

// Must run before the launch chain goes through these ports, since only these installs lead it to
// the adapters above.
void RegisterChannelInit() {
    Port<ChannelPort>::Install<LaunchChannel>();
    Port<ChannelCipherPort>::Install<CurrentChannelCipher>();
    Port<MainScenePort>::Install<ChannelMainScene>();
}

}  // namespace tovrane::channel
