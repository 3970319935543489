/*
 * Keeps one process-wide pointer to the installed answers and falls back to a static default
 * object whenever that pointer is null.
 */
#include "economy/exchange/ExchangePorts.h"

#include "framework/launch/AppSetting.h"
#include "framework/launch/ChannelHooks.h"

namespace tovrane {

namespace {

const ExchangePorts*& Installed() {
    static const ExchangePorts* ports = nullptr;
    return ports;
}

}  // namespace

ExchangePorts::BuildType ExchangePorts::GetBuildType() const { return static_cast<BuildType>(AppSetting::BuildType); }

std::string ExchangePorts::DeviceLanguage() const {
    // The hook itself may be unset and its answer may be absent; both give the empty text.
    if (!ChannelHooks::DeviceLanguage) return {};
    return ChannelHooks::DeviceLanguage().value_or(std::string{});
}

const ExchangePorts& ExchangePorts::Get() {
    static const ExchangePorts defaults;
    const ExchangePorts* ports = Installed();
    return ports != nullptr ? *ports : defaults;
}

void ExchangePorts::Install(const ExchangePorts* ports) { Installed() = ports; }

}  // namespace tovrane
