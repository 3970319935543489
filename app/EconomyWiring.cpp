#include "app/EconomyWiring.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "economy/exchange/ExchangePorts.h"

namespace tovrane::app {

namespace {

class ChannelExchangePorts : public ExchangePorts {
public:
    BuildType GetBuildType() const override {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr ? static_cast<BuildType>(current->BuildType()) : ExchangePorts::GetBuildType();
    }
};

}  // namespace

void EconomyWiring::Wire() {
    static const ChannelExchangePorts ports;
    ExchangePorts::Install(&ports);
}

}  // namespace tovrane::app
