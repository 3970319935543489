/*
 * Builds one table's constants from a single X list, then gives many of them further names. The
 * numbers fall in blocks: 0 to 28, then blocks that start at 190000, 191000, 192000 and 195000,
 * each opened by an entry whose name ends in Base. Each value is written out and not counted from
 * the line above, so inserting an entry moves no other id. Numbers have to stay unique, since two
 * entries with the same number compare equal. 191004 has no entry.
 */
#pragma once
// Message ids: application logic between controllers and models, on CtrlDispatcher.
// Each entry is written once here; MsgUtil reads the same list for names.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_CTRL_MSG_ENTRIES(X) \
    X(Start, 0)                   \
    X(CommonMsg, 1)               \
    X(LoginResponse, 2)           \
    X(LoginSuccess, 3)            \
    X(LoginMustDelay, 4)          \
    X(LoginRetry, 5)              \
    X(ReloginSuccess, 6)          \
    X(PreferencesReady, 7)        \
    X(InfoFirstUpdate, 8)         \
    X(InfoUpdate, 9)              \
    X(LoadingComplete, 10)        \
    X(ShowSceneStep1, 11)         \
    X(ShowSceneStep2, 12)         \
    X(ShowSceneStep3, 13)         \
    X(WeakNetworkLogin, 14)       \
    X(ShowNetworkError, 15)       \
    X(NetworkErrorState, 16)      \
    X(OfflineDuration, 17)        \
    X(ModuleUseLimitReached, 18)  \
    X(GameDataReady, 19)          \
    X(GoodsPurchaseStarted, 20)   \
    X(IAPSubscribeClick, 21)      \
    X(IAPItemShipped, 22)         \
    X(IAPSubscribeResult, 23)     \
    X(ServerTimeSynced, 24)       \
    X(NetTimersReady, 25)         \
    X(InviteInfoUpdate, 26)       \
    X(GiftsSwitchChanged, 27)     \
    X(RankCommissionUpdate, 28)   \
    X(FeatureBase, 190000)        \
    X(NewDay, 190001)             \
    X(Reserved190002, 190002)     \
    X(TaskItemClaim, 190003)      \
    X(TasksRefreshed, 190004)     \
    X(PersonalInfoUpdate, 190005) \
    X(MobileBound, 190006)        \
    X(Reserved190007, 190007)     \
    X(Reserved190008, 190008)     \
    X(Reserved190009, 190009)     \
    X(Reserved190010, 190010)     \
    X(Reserved190011, 190011)     \
    X(QueueBroadcast, 190012)     \
    X(UpdateUIClosed, 190013)     \
    X(BroadcastAllowed, 190014)   \
    X(PopUpDone, 190015)          \
    X(Reserved190016, 190016)     \
    X(Reserved190017, 190017)     \
    X(RewardFlyStart, 190018)     \
    X(StartAnimationStopped, 190019) \
    X(Reserved190020, 190020)     \
    X(LoginDaysChanged, 190021)   \
    X(NewLoginDay, 190022)        \
    X(RefreshTasks, 190023)       \
    X(RaffleBase, 191000)         \
    X(RaffleUIOpened, 191001)     \
    X(RaffleRulesOpened, 191002)  \
    X(RafflePopUpStep, 191003)    \
    X(RaffleExtraInfo, 191005)    \
    X(RaffleHistory, 191006)      \
    X(RaffleTicketClick, 191007)  \
    X(Reserved191008, 191008)     \
    X(RaffleTicketAdDone, 191009) \
    X(RaffleRewardPopClosed, 191010) \
    X(RaffleRequestAll, 191011)   \
    X(RaffleTimerTick, 191012)    \
    X(RaffleRequestHistory, 191013) \
    X(RedeemBase, 192000)         \
    X(RedeemResult, 192001)       \
    X(RedeemInfoRequest, 192002)  \
    X(GiftListUpdate, 192003)     \
    X(RedeemRequestKind1, 192004) \
    X(RedeemRequestKind2, 192005) \
    X(CreditToUSD, 192006)        \
    X(PayPalTrialUpdate, 192007)  \
    X(RedeemUIOpened, 192008)     \
    X(RedeemRequestKind3, 192009) \
    X(Reserved192010, 192010)     \
    X(PopUpBase, 195000)          \
    X(PopUpCheckIn, 195001)       \
    X(PopUpStep2, 195002)         \
    X(PopUpStep3, 195003)         \
    X(PopUpReferralCode, 195004)  \
    X(BasicInfoCoinClick, 195005) \
    X(BasicInfoCashClick, 195006) \
    X(PopUpRaffle, 195007)        \
    X(PopUpRaffleRules, 195008)   \
    X(Reserved195009, 195009)
// clang-format on

namespace tovrane {

// CtrlMsgId is its own type even where names or numbers match another table. LoadingComplete is 10
// here and 17 in AppMsg, and passing one where the other table's id is wanted does not compile.
struct CtrlMsg {
    using Id = CtrlMsgId;
    static constexpr std::string_view GroupName = "CtrlMsg";
    // Relies on Id being declared above. X(CommonMsg, 1) becomes static constexpr Id CommonMsg{1};
    // the braces reject a negative value, or one too large for 32 bits, at compile time.
    TOVRANE_CTRL_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr Id CommonNotice = CommonMsg;
    // An alias is a copy of the constant, so this equals LoginResponse, 2. Listening or posting
    // under either name is the same, and one switch cannot have a case for both.
    static constexpr Id LoginDataReceived = LoginResponse;
    static constexpr Id LoginSucceeded = LoginSuccess;
    // Stands for the retry, 5, and not for LoginMustDelay, which is 4.
    static constexpr Id LoginDelayOver = LoginRetry;
    // This name and the next differ only in the case of one letter; C++ sees two identifiers, so
    // each needs its own line. Both are 6.
    static constexpr Id ReLoginSucceeded = ReloginSuccess;
    static constexpr Id ReloginSucceeded = ReloginSuccess;
    static constexpr Id ServerTimeUpdated = ServerTimeSynced;
    static constexpr Id InfoUpdated = InfoUpdate;
    // Each step has two aliases: Shown and ShownEarly are 11, Ready and ShownAfter are 12,
    // ShownLast and ShownLate are 13. Two names of one step therefore express no order between
    // them.
    static constexpr Id MainSceneShown = ShowSceneStep1;
    static constexpr Id MainSceneShownEarly = ShowSceneStep1;
    static constexpr Id MainSceneReady = ShowSceneStep2;
    static constexpr Id MainSceneShownAfter = ShowSceneStep2;
    static constexpr Id MainSceneShownLast = ShowSceneStep3;
    static constexpr Id MainSceneShownLate = ShowSceneStep3;
    static constexpr Id WeakNetworkLoginSucceeded = WeakNetworkLogin;
    static constexpr Id OpenNetworkErrorWindow = ShowNetworkError;
    static constexpr Id NetworkErrorChoice = NetworkErrorState;
    // Means 21, the subscribe click; GoodsPurchaseStarted is a separate message, 20.
    static constexpr Id SubscribePurchaseStarted = IAPSubscribeClick;
    static constexpr Id GoodsShipped = IAPItemShipped;
    static constexpr Id SubscribeVerified = IAPSubscribeResult;
    static constexpr Id InviteCountChanged = InviteInfoUpdate;
    // The rank and wake-up names share 28, so the id alone cannot tell a listener which of them
    // was posted.
    static constexpr Id RankCommissionUpdated = RankCommissionUpdate;
    static constexpr Id WakeUpCommissionUpdated = RankCommissionUpdate;
    static constexpr Id ClaimTask = TaskItemClaim;
    // Equals TasksRefreshed, 190004. RefreshTasks has similar words but is another message,
    // 190023.
    static constexpr Id TasksChanged = TasksRefreshed;
    // Both this and PersonalFromLogin are 190005; MobileBound is a message of its own, 190006.
    static constexpr Id AccountBound = PersonalInfoUpdate;
    static constexpr Id PersonalFromLogin = PersonalInfoUpdate;
    static constexpr Id PersonalMobile = MobileBound;
    // Both popup names are 190015, so a listener for StartupPopupDone also hears what is posted as
    // PopupClosed.
    static constexpr Id PopupClosed = PopUpDone;
    static constexpr Id StartupPopupDone = PopUpDone;
    // The layout and icon position names share 190018 with RewardFlyStart, so a change to how that
    // message is posted affects users of all three names.
    static constexpr Id BasicInfoLayoutChanged = RewardFlyStart;
    static constexpr Id InfoBarIconPositions = RewardFlyStart;
    // Posting this is also posting RewardAnimationsFinished: both are 190019.
    static constexpr Id RefreshBasicInfo = StartAnimationStopped;
    static constexpr Id RewardAnimationsFinished = StartAnimationStopped;
    // Equals 190022; NewDay, 190001, and LoginDaysChanged, 190021, are separate messages.
    static constexpr Id NewLoginDayQueued = NewLoginDay;
    static constexpr Id RaffleEnter = RaffleUIOpened;
    // RaffleRulesOpened and this name are one id, 191002, so they cannot mark two different
    // moments.
    static constexpr Id RaffleRulesDone = RaffleRulesOpened;
    static constexpr Id RaffleEntryDone = RafflePopUpStep;
    static constexpr Id RaffleExtraInfoUpdated = RaffleExtraInfo;
    static constexpr Id RaffleHistoryUpdated = RaffleHistory;
    static constexpr Id RaffleBuyTicket = RaffleTicketClick;
    // The free ticket is 191009 and the bought one above is 191007, so they can be handled apart.
    static constexpr Id RaffleFreeTicket = RaffleTicketAdDone;
    static constexpr Id RaffleClaimReward = RaffleRewardPopClosed;
    // Equals RaffleTimerTick, 191012. RaffleExtraInfoUpdated is a different id, 191005, so a
    // listener for one is not listening for the other.
    static constexpr Id RaffleRequestExtraInfo = RaffleTimerTick;
    static constexpr Id RedeemRecordRefresh = RedeemInfoRequest;
    static constexpr Id GiftListUpdated = GiftListUpdate;
    // The three request kinds are 192004, 192005 and 192009. They are not consecutive, so use the
    // names and do not compute an id from the kind number.
    static constexpr Id RedeemGift = RedeemRequestKind1;
    static constexpr Id RedeemCash = RedeemRequestKind2;
    static constexpr Id PayPalTrialInfoUpdated = PayPalTrialUpdate;
    static constexpr Id RedeemSpecCoin = RedeemRequestKind3;
    static constexpr Id OpenCheckIn = PopUpCheckIn;
    static constexpr Id OpenReferralCode = PopUpReferralCode;
    static constexpr Id CoinBarClicked = BasicInfoCoinClick;
    static constexpr Id InfoBarExtraClicked = BasicInfoCashClick;
    // Differs from the table's PopUpRaffle only in the case of the U; both are 195007, and the
    // next line does the same for 195008.
    static constexpr Id PopupRaffle = PopUpRaffle;
    static constexpr Id PopupRaffleRules = PopUpRaffleRules;

    // A new message belongs in the X list, while a new spelling belongs with the aliases; listing
    // a spelling as an entry would give its number two rows.
    static const MsgTable& Table();
};

}  // namespace tovrane
