#include "channel/core/ChannelInit.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/PlatformInfo.h"
#include "channel/core/SDKBootstrap.h"
#include "framework/launch/ChannelHooks.h"
#include "framework/util/JsonEncryptUtil.h"

namespace tovrane::channel {

void ChannelInit::PreInit() { SDKBootstrap::PreInit(); }
void ChannelInit::Init() { SDKBootstrap::Init(); }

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
    // Enciphered files go through whichever channel is current when they are read or written.
    JsonEncryptUtil::ChannelEncrypt = [](const std::string& path, const std::string& text, const std::string& extra) {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->EncryptString(path, text, extra) : JsonEncryptUtil::EncryptText(path, text, extra);
    };
    JsonEncryptUtil::ChannelDecrypt = [](const std::string& path, const std::string& text, const std::string& extra) {
        BaseChannel* channel = Channel::Current();
        return channel ? channel->DecryptString(path, text, extra) : JsonEncryptUtil::DecryptText(path, text, extra);
    };
}

}  // namespace tovrane::channel
