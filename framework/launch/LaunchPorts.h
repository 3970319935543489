#pragma once
// What the launch chain and the code beside it reach of the app and the channel, which live above
// the framework: the app and the channel library fill these at start-up (arrows point down only).
#include <optional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

// The application object (the app fills it).
struct AppPort {
    TOVRANE_PORT(AppPort, required);

    // What the entry hands over to: the application object's start.
    virtual void Start() {}
    // Whether this is the first start after an install.
    virtual bool IsNewInstall() { return false; }
};

// The channel's start-up and device facts (the channel library fills it).
struct ChannelPort {
    TOVRANE_PORT(ChannelPort, required);

    virtual void PreInit() {}
    virtual void Init() {}
    // The device language as the channel reports it ("zh_CN", "pt-BR"), and its short code ("zh",
    // "pt"); none while there is no channel.
    virtual std::optional<std::string> DeviceLanguage() { return std::nullopt; }
    virtual std::optional<std::string> DeviceLanguageCode() { return std::nullopt; }
};

}  // namespace tovrane
