/*
 * Sorts the configured SDK objects by their dynamic type into a platform OS, a channel and a core
 * SDK, then starts the three holders with what it found. A kind that is absent from the list
 * reaches its holder as a null pointer.
 */
#include "channel/core/SDKBootstrap.h"

#include <memory>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/PlatformOS.h"
#include "channel/core/iOSChannel.h"
#include "channel/core/CoreSDK.h"
#include "framework/launch/AppConfig.h"
#include "framework/log/LogUtil.h"
#include "platform/native/RuntimePlatform.h"

namespace tovrane::channel {

void SDKBootstrap::PreInit() {
    PlatformOS::PreInit();
    Channel::PreInit();
    CoreSDK::PreInit();
}

void SDKBootstrap::Init() {
    std::shared_ptr<BasePlatformOS> os;
    std::shared_ptr<BaseChannel> channel;
    std::shared_ptr<BaseCoreSDK> core;
    for (const auto& entry : AppConfig::Channels) {
        if (!entry) continue;
        // Each entry fills one slot at most, by the first cast that succeeds. A later entry of the
        // same kind replaces the earlier one, and an entry that matches none of the three is
        // passed over.
        if (auto asOS = std::dynamic_pointer_cast<BasePlatformOS>(entry)) {
            os = std::move(asOS);
        } else if (auto asChannel = std::dynamic_pointer_cast<BaseChannel>(entry)) {
            channel = std::move(asChannel);
        } else if (auto asCore = std::dynamic_pointer_cast<BaseCoreSDK>(entry)) {
            core = std::move(asCore);
        }
    }
    // The iOS functions exist only on an iPhone; elsewhere the channel would fail at every call.
    if (channel && std::dynamic_pointer_cast<iOSChannel>(channel) && !native::RuntimePlatform::IsIPhone()) {
        LogUtil::LogError("[SDKBootstrap]The iOS channel runs only on iOS: the default channel starts instead");
        channel.reset();
    }
    // The pointers are moved into the holders, so the locals must not be used after these calls.
    PlatformOS::Init(std::move(os));
    Channel::Init(std::move(channel));
    CoreSDK::Init(std::move(core));
}

}  // namespace tovrane::channel
