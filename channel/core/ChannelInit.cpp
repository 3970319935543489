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
}

}  // namespace tovrane::channel
