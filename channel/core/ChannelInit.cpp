#include "channel/core/ChannelInit.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/PlatformInfo.h"
#include "channel/core/PlatformOS.h"
#include "framework/launch/ChannelHooks.h"

namespace tovrane::channel {

void ChannelInit::PreInit() {}

void ChannelInit::Init() {
    PlatformOS::Init();
    Channel::Init(nullptr);
}

void ChannelInit::RefreshPlatformInfo() { PlatformInfo::Init(); }

void RegisterChannelInit() {
    ChannelHooks::PreInit = &ChannelInit::PreInit;
    ChannelHooks::Init = &ChannelInit::Init;
    ChannelHooks::DeviceLanguage = []() -> std::optional<std::string> {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->Lang() : std::nullopt;
    };
    ChannelHooks::DeviceLanguageCode = []() -> std::optional<std::string> {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->LanguageCode() : std::nullopt;
    };
}

}  // namespace tovrane::channel
