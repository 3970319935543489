#pragma once
// One cash-out request, built by the feature that offers the card and handed by shared pointer
// through every step (the finished broadcasts carry it as their argument).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/exchange/ExchangeCardTypes.h"
#include "economy/money/Money.h"

namespace tovrane {

enum class ExchangeType_Common : std::int32_t { SpecCoin = 1, Gift = 2, Invite = 3 };

struct ExchangeData_Common {
    std::int32_t item_id = 0;
    std::int32_t limit = 999;
    Money amount;
    Money cost;
    std::string redeem_type;
    CardType_Common cardType = CardType_Common::None;
    CardType_Common costType = CardType_Common::None;
    bool isReal = false;
    bool isOpenSuccessUI = true;
    bool isDispatchFinishEvt = true;
    std::string email;
    bool isCheckEmail = false;
    std::string defaultText;
    ExchangeType_Common exchangeType = ExchangeType_Common::SpecCoin;
    std::function<std::string()> valueFunc;
    std::function<void()> exchangeClickCallback;
    std::function<void(bool success, const std::string& account)> exchangeCallback;
    std::function<void()> endCallback;
};

using ExchangeRequest = std::shared_ptr<ExchangeData_Common>;

}  // namespace tovrane
