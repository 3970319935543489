/*
 * Connects the cash-out code to the channel and the board to the cash-out's money formatting, so
 * neither side depends on the other directly.
 */
#include "app/EconomyWiring.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/ExchangePort.h"
#include "game/play/PlayPort.h"

namespace tovrane::app {

namespace {

class ChannelExchange final : public ExchangePort {
public:
    BuildType GetBuildType() override {
        channel::BaseChannel* current = channel::Channel::Current();
        // The cast carries the channel's number over unchanged, so the two build-type numberings
        // have to agree. With no current channel the port's own default answers.
        return current != nullptr ? static_cast<BuildType>(current->BuildType()) : ExchangePort::GetBuildType();
    }
};

// The board's money in the player's local form, as the cash-out screens show it.
class LocalMoneyPlay final : public PlayPort {
public:
    std::string FormatLocalMoney(double dollars) override { return ExchangeCardUtil::FormatLocalMoney(dollars, false); }
    std::string FormatPayPalBalance() override { return ExchangeCardUtil::FormatPayPalBalance(); }
};

}  // namespace

void EconomyWiring::Wire() {
    Port<ExchangePort>::Install<ChannelExchange>();
    Port<PlayPort>::Install<LocalMoneyPlay>();
}

}  // namespace tovrane::app
