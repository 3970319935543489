#pragma once
// Raw native callback ids of the channel bridge, posted on ChannelDispatcher: what the native side
// sent, as text or a parsed scalar. Numbered from 1 after the base, in this order.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_CHANNEL_RAW_MSG_ENTRIES(X) \
    X(Start, 0)                            \
    X(OnReportError, 1)                    \
    X(OnSdkChannel, 2)                     \
    X(OnAccountKitMobile, 3)               \
    X(OnLoginBindToken, 4)                 \
    X(OnShareSuccess, 5)                   \
    X(OnNetConnected, 6)                   \
    X(OnNetDisconnected, 7)                \
    X(OnSendAdwords, 8)                    \
    X(OnInterstitialAdLoadStart, 9)        \
    X(OnInterstitialAdLoaded, 10)          \
    X(OnInterstitialAdFailedToLoad, 11)    \
    X(OnInterstitialAdOpen, 12)            \
    X(OnInterstitialAdClick, 13)           \
    X(OnInterstitialAdClose, 14)           \
    X(OnVideoAdLoadStart, 15)              \
    X(OnVideoAdLoaded, 16)                 \
    X(OnVideoAdFailToLoad, 17)             \
    X(OnVideoAdOpen, 18)                   \
    X(OnVideoAdClick, 19)                  \
    X(OnVideoAdRewarded, 20)               \
    X(OnVideoAdClosed, 21)                 \
    X(OnAdEvent, 22)                       \
    X(OnHandlePurchase, 23)                \
    X(OnBillingPurchasesResult, 24)        \
    X(OnBillingSubscribePurchased, 25)     \
    X(OnBillingIapPurchased, 26)
// clang-format on

namespace tovrane {

struct ChannelRawMsg {
    using Id = ChannelMsgId;
    static constexpr std::string_view GroupName = "ChannelRawMsg";
    TOVRANE_CHANNEL_RAW_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr Id NetworkConnected = OnNetConnected;
    static constexpr Id NetworkLost = OnNetDisconnected;
    static constexpr Id PhoneConfirmed = OnAccountKitMobile;

    static const MsgTable& Table();
};

}  // namespace tovrane
