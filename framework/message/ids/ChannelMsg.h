#pragma once
// Message ids of the channel bridge, posted on ChannelDispatcher: the decoded records of the raw ids
// whose text is JSON, under the same names. Numbered from base 10000 + 1, in this order.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_CHANNEL_MSG_ENTRIES(X)    \
    X(Start, 10000)                       \
    X(OnLoginBindToken, 10001)            \
    X(OnHandlePurchase, 10002)            \
    X(OnBillingSubscribePurchased, 10003) \
    X(OnBillingIapPurchased, 10004)
// clang-format on

namespace tovrane {

struct ChannelMsg {
    using Id = ChannelMsgId;
    static constexpr std::string_view GroupName = "ChannelMsg";
    TOVRANE_CHANNEL_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    static const MsgTable& Table();
};

}  // namespace tovrane
