/*
 * Answers from the launch settings: the build type is a plain cast, so AppSetting::BuildType must
 * use the enum's numbers, and a missing language becomes empty text.
 */
#include "economy/exchange/ExchangePort.h"

#include "framework/launch/AppSetting.h"
#include "framework/launch/LaunchPorts.h"

namespace tovrane {

ExchangePort::BuildType ExchangePort::GetBuildType() { return static_cast<BuildType>(AppSetting::BuildType); }

void ExchangePort::ShowPayPalRewardAnim(const std::function<void()>& done, Money /*amount*/) {
    if (done) done();
}

std::string ExchangePort::DeviceLanguage() { return Port<ChannelPort>::Get().DeviceLanguage().value_or(std::string{}); }

}  // namespace tovrane
