#include "channel/core/ChannelInit.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/PlatformInfo.h"
#include "channel/core/PlatformOS.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/util/JsonEncryptUtil.h"

namespace tovrane::channel {

void ChannelInit::PreInit() {}

void ChannelInit::Init() {
    const AppChannelEntry* first[3] = {nullptr, nullptr, nullptr};
    for (const auto& configured : AppConfig::Channels) {
        const auto* entry = dynamic_cast<const AppChannelEntry*>(configured.get());
        if (entry == nullptr) continue;
        const auto kind = static_cast<std::size_t>(entry->Kind());
        if (kind < 3 && first[kind] == nullptr) first[kind] = entry;
    }
    if (const auto* bridge = first[static_cast<std::size_t>(AppChannelKind::PlatformBridge)]) {
        bridge->Init();
    } else {
        PlatformOS::Init();
    }
    if (const auto* channel = first[static_cast<std::size_t>(AppChannelKind::Channel)]) {
        channel->Init();
    } else {
        Channel::Init(nullptr);
    }
    if (const auto* analytics = first[static_cast<std::size_t>(AppChannelKind::AnalyticsCore)]) analytics->Init();
}

void ChannelInit::RefreshPlatformInfo() { PlatformInfo::Init(); }

namespace {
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
}  // namespace

void RegisterChannelInit() {
    Port<ChannelPort>::Install<LaunchChannel>();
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
