#include "app/EconomyWiring.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "economy/exchange/ExchangePort.h"

namespace tovrane::app {

namespace {

class ChannelExchange final : public ExchangePort {
public:
    BuildType GetBuildType() override {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr ? static_cast<BuildType>(current->BuildType()) : ExchangePort::GetBuildType();
    }
};

}  // namespace

void EconomyWiring::Wire() { Port<ExchangePort>::Install<ChannelExchange>(); }

}  // namespace tovrane::app
