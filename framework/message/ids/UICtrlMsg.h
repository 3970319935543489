/*
 * Holds the window controller ids as one macro list and turns it into named constants. UICtrlMsg
 * expands the list to declare the constants, and MsgTables.cpp expands it again to build the table
 * of names and values, so one edit to the list changes both. Whoever expands the list supplies X,
 * so the list itself depends on no type. No number occurs twice in it, and a new entry needs one
 * that is still free.
 */
#pragma once
// Message ids: window controllers: open/close pairs and window notices, on UICtrlDispatcher.
// Each entry is written once here; MsgUtil reads the same list for names.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_UI_CTRL_MSG_ENTRIES(X) \
    X(Start, 0)                            \
    X(OpenPauseUI, 60000)                  \
    X(ClosePauseUI, 60001)                 \
    X(OpenTopUI, 60002)                    \
    X(CloseTopUI, 60003)                   \
    X(OpenMainUI, 60004)                   \
    X(CloseMainUI, 60005)                  \
    X(OpenGameOverUI, 60006)               \
    X(CloseGameOverUI, 60007)              \
    X(OpenChooseItemUI, 60008)             \
    X(CloseChooseItemUI, 60009)            \
    X(OpenSettingUI, 60010)                \
    X(CloseSettingUI, 60011)               \
    X(DiamondAnimStart, 60012)             \
    X(PPAnimStart, 60013)                  \
    X(Reserved60014, 60014)                \
    X(Reserved60015, 60015)                \
    X(BoardClearStart, 60016)              \
    X(GameOver, 60017)                     \
    X(OpenExchangeMoneyUI, 60018)          \
    X(CloseExchangeMoneyUI, 60019)         \
    X(OpenRewardReceiveUI, 60020)          \
    X(CloseRewardReceiveUI, 60021)         \
    X(OpenExchangeMain_amazon_gwUI, 140000) \
    X(CloseExchangeMain_amazon_gwUI, 140001) \
    X(Reserved140002, 140002)              \
    X(AmazonCardExchanged, 140003)         \
    X(AmazonExchangeOpenCountChanged, 140004) \
    X(OpenExchangeRule_CommonUI, 200000)   \
    X(CloseExchangeRule_CommonUI, 200001)  \
    X(OpenExchangeEmail_CommonUI, 200002)  \
    X(CloseExchangeEmail_CommonUI, 200003) \
    X(OpenExchangeSuccess_CommonUI, 200004) \
    X(CloseExchangeSuccess_CommonUI, 200005) \
    X(OpenExchangeScroll_CommonUI, 200006) \
    X(CloseExchangeScroll_CommonUI, 200007) \
    X(OpenExchangePeople_CommonUI, 200008) \
    X(CloseExchangePeople_CommonUI, 200009) \
    X(OpenNewMakeup_InviteUI, 200010)      \
    X(CloseNewMakeup_InviteUI, 200011)     \
    X(OpenExchangeRecord_CommonUI, 200012) \
    X(CloseExchangeRecord_CommonUI, 200013) \
    X(SpecCoinExchangeFinished, 200014)    \
    X(GiftExchangeFinished, 200015)        \
    X(InviteExchangeFinished, 200016)      \
    X(Reserved200017, 200017)              \
    X(AddExchangeRecord, 200018)           \
    X(InviteCardSeen, 200019)              \
    X(NewExchangeFlagChanged, 200020)      \
    X(OpenExchange_DiamondUI, 240000)      \
    X(CloseExchange_DiamondUI, 240001)     \
    X(DiamondExchangeDataChanged, 240002)  \
    X(OpenExchangeMain_gwUI, 130000)       \
    X(CloseExchangeMain_gwUI, 130001)      \
    X(Reserved130002, 130002)              \
    X(GwCardExchanged, 130003)             \
    X(GwExchangeOpenCountChanged, 130004)  \
    X(OpenVIPUI, 86000)                    \
    X(CloseVIPUI, 86001)                   \
    X(OpenGuidanceUI, 260000)              \
    X(CloseGuidanceUI, 260001)             \
    X(Reserved260002, 260002)              \
    X(Reserved260003, 260003)              \
    X(GuidanceFinished, 260004)            \
    X(GuidanceUIClick, 260005)             \
    X(ShowAppUpdate, 1)                    \
    X(ShowAppUpdateInfo, 2)                \
    X(ShowReloginLoading, 3)               \
    X(ShowReconnect, 4)                    \
    X(Reserved11000, 11000)                \
    X(Reserved11001, 11001)                \
    X(Reserved11002, 11002)                \
    X(PayPalTrialDataUpdate, 11003)        \
    X(Reserved10000, 10000)                \
    X(OpenBroadcastUI, 10001)              \
    X(CloseBroadcastUI, 10002)             \
    X(OpenCheckInUI, 10003)                \
    X(CloseCheckInUI, 10004)               \
    X(OpenReconnectUI, 10005)              \
    X(CloseReconnectUI, 10006)             \
    X(OpenUpdataUI, 10007)                 \
    X(CloseUpdataUI, 10008)                \
    X(OpenFeedBackUI, 10009)               \
    X(CloseFeedBackUI, 10010)              \
    X(OpenRateUsUI, 10011)                 \
    X(CloseRateUsUI, 10012)                \
    X(OpenFullRateUI, 10013)               \
    X(CloseFullRateUI, 10014)              \
    X(OpenInviteUI, 10015)                 \
    X(CloseInviteUI, 10016)                \
    X(OpenReferralCodeUI, 10017)           \
    X(CloseReferralCodeUI, 10018)          \
    X(OpenRaffleUI, 10019)                 \
    X(CloseRaffleUI, 10020)                \
    X(OpenLotteryRankUI, 10021)            \
    X(CloseLotteryRankUI, 10022)           \
    X(OpenRaffleRewardPopUI, 10023)        \
    X(CloseRaffleRewardPopUI, 10024)       \
    X(Reserved10025, 10025)                \
    X(Reserved10026, 10026)                \
    X(OpenTaskAchievenmentUI, 10027)       \
    X(CloseTaskAchievenmentUI, 10028)      \
    X(OpenRewardTransitionUI, 10029)       \
    X(CloseRewardTransitionUI, 10030)      \
    X(OpenWakeUpUI, 10031)                 \
    X(CloseWakeUpUI, 10032)                \
    X(OpenWakeUpRuleUI, 10033)             \
    X(CloseWakeUpRuleUI, 10034)            \
    X(OpenBasicInfoUI, 10035)              \
    X(CloseBasicInfoUI, 10036)             \
    X(OpenGameLoadingUI, 10037)            \
    X(CloseGameLoadingUI, 10038)           \
    X(OpenActivityUI, 10039)               \
    X(CloseActivityUI, 10040)              \
    X(OpenCommonCongratulationUI, 10141)   \
    X(CloseCommonCongratulationUI, 10142)  \
    X(OpenRedeemUI, 10043)                 \
    X(CloseRedeemUI, 10044)                \
    X(OpenRedeemLoginUI, 10045)            \
    X(CloseRedeemLoginUI, 10046)           \
    X(OpenGiftWalletUI, 10047)             \
    X(CloseGiftWalletUI, 10048)            \
    X(OpenLoadingUI, 10049)                \
    X(CloseLoadingUI, 10050)               \
    X(OpenTipsUI, 10051)                   \
    X(CloseTipsUI, 10052)                  \
    X(OpenWaterMaskUI, 10053)              \
    X(CloseWaterMaskUI, 10054)             \
    X(OpenTicketBannerUI, 10055)           \
    X(CloseTicketBannerUI, 10056)          \
    X(OpenRaffleRulesUI, 10057)            \
    X(CloseRaffleRulesUI, 10058)           \
    X(OpenPayPalTrialUI, 10059)            \
    X(ClosePayPalTrialUI, 10060)           \
    X(OpenPayPalTrialFriendsUI, 10061)     \
    X(ClosePayPalTrialFriendsUI, 10062)    \
    X(OpenGPCardCongratulationUI, 10063)   \
    X(CloseGPCardCongratulationUI, 10064)  \
    X(OpenGPCardExchangeUI, 10065)         \
    X(CloseGPCardExchangeUI, 10066)        \
    X(OpenGetVerifyCodeUI, 10067)          \
    X(CloseGetVerifyCodeUI, 10068)         \
    X(OpenCountryListDialogUI, 10069)      \
    X(CloseCountryListDialogUI, 10070)     \
    X(CountrySelected, 10071)              \
    X(OpenVerifyCodeUI, 10072)             \
    X(CloseVerifyCodeUI, 10073)            \
    X(OpenPPRedeemUI, 10074)               \
    X(ClosePPRedeemUI, 10075)
// clang-format on

namespace tovrane {

// Serves as a scope for static constants, as in UICtrlMsg::OpenTipsUI, and needs no instance. The
// aliases further down are extra constants with equal values: an id compares equal under either
// spelling, and a switch that lists both spellings as cases does not compile. An alias is
// initialised from its target's name, so it follows when the target's number changes.
struct UICtrlMsg {
    using Id = UICtrlMsgId;
    // Has to be a compile-time constant, because Table() stores it in a constexpr table.
    static constexpr std::string_view GroupName = "UICtrlMsg";
    // Declares the constants in list order, and that order is not ascending: 240002 is followed by
    // 130000, and 260005 by 1. Code that walks the entries as listed therefore cannot use a binary
    // search on the id. This line must stay above the aliases, since the initialiser of a static
    // member sees only the members declared before it.
    TOVRANE_UI_CTRL_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr Id OptionalUpdatePrompt = ShowAppUpdate;
    // Resolves to 2, while the optional prompt is 1. Both lie in the short run from 1 to 4, apart
    // from the five- and six-digit ids of the open/close pairs.
    static constexpr Id ForcedUpdatePrompt = ShowAppUpdateInfo;
    // Resolves to 10005, which CloseReconnectUI at 10006 pairs with. ShowReconnect is a different
    // message with the value 4, so the two similar names cannot be swapped.
    static constexpr Id ShowReconnectUI = OpenReconnectUI;
    // Stands for the game loading window, 10037, and its partner HideLoadingMask is 10038.
    // OpenLoadingUI and CloseLoadingUI, 10049 and 10050, are a separate pair, so showing with one
    // pair and hiding with the other sends ids that do not belong together.
    static constexpr Id ShowLoadingMask = OpenGameLoadingUI;
    static constexpr Id HideLoadingMask = CloseGameLoadingUI;
    // ShowTip and ShowTips are both 10051, so a receiver cannot tell which spelling the sender
    // used. There is no matching alias for closing; that message is CloseTipsUI, 10052.
    static constexpr Id ShowTip = OpenTipsUI;
    static constexpr Id ShowTips = OpenTipsUI;
    static constexpr Id OpenCongratulation = OpenCommonCongratulationUI;
    static constexpr Id CloseCongratulation = CloseCommonCongratulationUI;
    // A data notice with the value 11003, separate from the window pair OpenPayPalTrialUI and
    // ClosePayPalTrialUI at 10059 and 10060.
    static constexpr Id PayPalTrialChanged = PayPalTrialDataUpdate;
    // This alias and the next one name start notices, 60012 and 60013, and the list has no stop id
    // for either.
    static constexpr Id ShowTopDiamonds = DiamondAnimStart;
    static constexpr Id ShowTopPayPal = PPAnimStart;
    // The cover aliases share their ids with BoardClearStart, 60016, and GameOver, 60017. Code
    // that tests for ShowTopCover or HideTopCover therefore also matches a message sent under the
    // other name.
    static constexpr Id ShowTopCover = BoardClearStart;
    static constexpr Id HideTopCover = GameOver;
    static constexpr Id OpenExchangeMoney = OpenExchangeMoneyUI;
    static constexpr Id CloseExchangeMoney = CloseExchangeMoneyUI;
    // Differs from OpenVIPUI only in letter case, which makes it a second identifier in C++ with
    // the same value, 86000.
    static constexpr Id OpenVipUI = OpenVIPUI;
    static constexpr Id CloseVipUI = CloseVIPUI;
    // The four zq names below map onto the gw entries 130000, 130001, 130003 and 130004. Number
    // 130002 is a reserved entry and has no alias.
    static constexpr Id OpenExchangeMain_zqUI = OpenExchangeMain_gwUI;
    static constexpr Id CloseExchangeMain_zqUI = CloseExchangeMain_gwUI;
    static constexpr Id ZqCardExchanged = GwCardExchanged;
    static constexpr Id ZqRedRefresh = GwExchangeOpenCountChanged;
    // The amazon entries repeat the layout of the gw block 10000 higher: open at 140000, close at
    // 140001, a reserved number, then the two notices at 140003 and 140004. The ids still differ,
    // so handling one block does not cover the other.
    static constexpr Id OpenExchangeMain_amazon_zqUI = OpenExchangeMain_amazon_gwUI;
    static constexpr Id CloseExchangeMain_amazon_zqUI = CloseExchangeMain_amazon_gwUI;
    static constexpr Id AmazonZqCardExchanged = AmazonCardExchanged;
    static constexpr Id AmazonZqRedRefresh = AmazonExchangeOpenCountChanged;
    // From here to CloseExchangeRecord the aliases drop the _CommonUI ending. They cover 200000 to
    // 200009 and then 200012 and 200013; the pair between them, OpenNewMakeup_InviteUI and
    // CloseNewMakeup_InviteUI, has no short form.
    static constexpr Id OpenExchangeRule = OpenExchangeRule_CommonUI;
    static constexpr Id CloseExchangeRule = CloseExchangeRule_CommonUI;
    static constexpr Id OpenExchangeEmail = OpenExchangeEmail_CommonUI;
    static constexpr Id CloseExchangeEmail = CloseExchangeEmail_CommonUI;
    static constexpr Id OpenExchangeSuccess = OpenExchangeSuccess_CommonUI;
    static constexpr Id CloseExchangeSuccess = CloseExchangeSuccess_CommonUI;
    static constexpr Id OpenExchangeScroll = OpenExchangeScroll_CommonUI;
    static constexpr Id CloseExchangeScroll = CloseExchangeScroll_CommonUI;
    static constexpr Id OpenExchangePeople = OpenExchangePeople_CommonUI;
    static constexpr Id CloseExchangePeople = CloseExchangePeople_CommonUI;
    static constexpr Id OpenExchangeRecord = OpenExchangeRecord_CommonUI;
    static constexpr Id CloseExchangeRecord = CloseExchangeRecord_CommonUI;
    static constexpr Id ExchangeBadgeChanged = NewExchangeFlagChanged;
    // The diamond window has its own block, 240000 to 240002, so the exchange ids starting at
    // 200000 do not include it.
    static constexpr Id OpenDiamondExchange = OpenExchange_DiamondUI;
    static constexpr Id CloseDiamondExchange = CloseExchange_DiamondUI;
    static constexpr Id RefreshDiamondExchange = DiamondExchangeDataChanged;
    static constexpr Id GuideGroupDone = GuidanceFinished;
    // Equals the click notice 260005. CloseGuidanceUI, 260001, is a different id.
    static constexpr Id GuideUIClosed = GuidanceUIClick;

    // Defined by a macro in MsgTables.cpp that expands the list only, so the aliases add no rows
    // to the table.
    static const MsgTable& Table();
};

}  // namespace tovrane
