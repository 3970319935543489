#pragma once
// The one ordered list of every module of the app, by kind. Registration and every lifecycle phase
// walk modules in exactly this order, and the name tables (ModelNames, CtrlNames, UICtrlNames) are
// generated from it, so the order lives nowhere else. Each entry is the registry key, which is
// also the class name.

#define TOVRANE_MODEL_MODULES(X)                                                                   \
    X(ChooseItemModel) X(ExchangeMain_amazon_gwModel) X(Exchange_amazon_gwModel)                   \
    X(ExchangeEmail_CommonModel) X(ExchangePeople_CommonModel) X(ExchangeRecord_CommonModel)       \
    X(ExchangeRule_CommonModel) X(ExchangeScroll_CommonModel) X(ExchangeSuccess_CommonModel)       \
    X(Exchange_CommonModel) X(Exchange_DiamondModel) X(ExchangeMain_gwModel) X(Exchange_gwModel)   \
    X(NewMakeup_InviteModel) X(VIPModel) X(ExchangeMoneyModel) X(GameOverModel) X(GuidanceModel)   \
    X(MainModel) X(PauseModel) X(RewardReceiveModel) X(SettingModel) X(TopModel) X(ActivityModel)  \
    X(BroadcastModel) X(CheckInModel) X(GPCardCongratulationModel) X(GPCardExchangeModel)          \
    X(PayPalTrialModel) X(PayPalTrialFriendsModel) X(RaffleModel) X(GiftCardModel)                 \
    X(PayPalCardModel) X(TaskAchievementConfigModel) X(InfoModel) X(LoginModel) X(NetTimerModel)   \
    X(NetworkErrorModel)

#define TOVRANE_UI_TYPES(X)                                                                        \
    X(DemoCoinsUI) X(ChooseItemUI) X(ExchangeMain_amazon_gwUI) X(ExchangeEmail_CommonUI)           \
    X(ExchangeEmail_IndonesiaUI) X(ExchangePeople_CommonUI) X(ExchangeRecord_CommonUI)             \
    X(ExchangeRule_CommonUI) X(ExchangeScroll_CommonUI) X(ExchangeSuccess_CommonUI)                \
    X(Exchange_DiamondUI) X(ExchangeMain_gwUI) X(NewMakeup_InviteUI) X(VIPUI) X(ExchangeMoneyUI)   \
    X(GameOverUI) X(GuidanceUI) X(MainUI) X(PauseUI) X(RewardBigReceiveUI) X(RewardReceiveUI)      \
    X(SettingUI) X(TopUI) X(ActivityUI) X(GetVerifyCodeUI) X(CountryListDialogUI) X(VerifyCodeUI)  \
    X(BasicInfoUI) X(BroadcastUI) X(CheckInUI) X(CommonCongratulationUI) X(GameLoadingUI)          \
    X(ReconnectUI) X(UpdataUI) X(WaterMaskUI) X(GPCardCongratulationUI) X(GPCardExchangeUI)        \
    X(InviteUI) X(ReferralCodeUI) X(LoadingUI) X(NetworkErrorUI) X(PayPalTrialUI)                  \
    X(PayPalTrialFriendsUI) X(PPRedeemUI) X(LotteryRankUI) X(RaffleRewardPopUI) X(RaffleRulesUI)   \
    X(TicketBannerUI) X(RaffleUI) X(FeedBackUI) X(FullRateUI) X(RateUsUI) X(GiftWalletUI)          \
    X(RedeemLoginUI) X(RedeemUI) X(RewardTransitionUI) X(TaskAchievenmentUI) X(TipsUI)             \
    X(WakeUpRuleUI) X(WakeUpUI)

#define TOVRANE_CTRL_MODULES(X)                                                                    \
    X(HalvenorSDKCtrl) X(ChooseItemCtrl) X(ExchangeMain_amazon_gwCtrl) X(Exchange_amazon_gwCtrl)   \
    X(ExchangeEmail_CommonCtrl) X(ExchangePeople_CommonCtrl) X(ExchangeRecord_CommonCtrl)          \
    X(ExchangeRule_CommonCtrl) X(ExchangeScroll_CommonCtrl) X(ExchangeSuccess_CommonCtrl)          \
    X(Exchange_CommonCtrl) X(Exchange_DiamondCtrl) X(ExchangeMain_gwCtrl) X(Exchange_gwCtrl)       \
    X(VIPCtrl) X(ExchangeMoneyCtrl) X(GameOverCtrl) X(MainCtrl) X(PauseCtrl) X(RewardReceiveCtrl)  \
    X(SettingCtrl) X(TopCtrl) X(ChannelMsg_CommonCtrl) X(CommonInitCtrl)                           \
    X(PreferencesDataReadyCtrl) X(RaffleCtrl) X(RedeemCtrl) X(TaskAchievementCtrl)                 \
    X(HeartBeatCtrl) X(IAPCtrl) X(InfoCtrl) X(InterstitialCtrl) X(LangueCtrl) X(LangueGameCtrl)    \
    X(LoginCtrl) X(ModuleControlCtrl) X(NetTimerCtrl) X(NetworkErrorCtrl) X(OfflineTimeCtrl)       \
    X(ReconnectCtrl) X(StatisticCtrl) X(UserSessionCtrl) X(WeakNetworkCtrl)

#define TOVRANE_UICTRL_MODULES(X)                                                                  \
    X(ChooseItemUICtrl) X(ExchangeMain_amazon_gwUICtrl) X(ExchangeEmail_CommonUICtrl)              \
    X(ExchangePeople_CommonUICtrl) X(ExchangeRecord_CommonUICtrl) X(ExchangeRule_CommonUICtrl)     \
    X(ExchangeScroll_CommonUICtrl) X(ExchangeSuccess_CommonUICtrl) X(Exchange_DiamondUICtrl)       \
    X(ExchangeMain_gwUICtrl) X(NewMakeup_InviteUICtrl) X(VIPUICtrl) X(ExchangeMoneyUICtrl)         \
    X(GameOverUICtrl) X(GuidanceUICtrl) X(MainUICtrl) X(PauseUICtrl) X(RewardReceiveUICtrl)        \
    X(SettingUICtrl) X(TopUICtrl) X(ActivityUICtrl) X(GetVerifyCodeUICtrl)                         \
    X(CountryListDialogUICtrl) X(VerifyCodeUICtrl) X(BasicInfoUICtrl) X(BroadcastUICtrl)           \
    X(CheckInUICtrl) X(CommonCongratulationUICtrl) X(GameLoadingUICtrl) X(ReconnectUICtrl)         \
    X(UpdataUICtrl) X(WaterMaskUICtrl) X(GPCardCongratulationUICtrl) X(GPCardExchangeUICtrl)       \
    X(InviteUICtrl) X(ReferralCodeUICtrl) X(LoadingUICtrl) X(NetworkErrorUICtrl)                   \
    X(PayPalTrialUICtrl) X(PayPalTrialFriendsUICtrl) X(PPRedeemUICtrl) X(LotteryRankUICtrl)        \
    X(RaffleRewardPopUICtrl) X(RaffleRulesUICtrl) X(TicketBannerUICtrl) X(RaffleUICtrl)            \
    X(FeedBackUICtrl) X(FullRateUICtrl) X(RateUsUICtrl) X(GiftWalletUICtrl) X(RedeemLoginUICtrl)   \
    X(RedeemUICtrl) X(RewardTransitionUICtrl) X(TaskAchievenmentUICtrl) X(TipsUICtrl)              \
    X(WakeUpRuleUICtrl) X(WakeUpUICtrl)

#include <array>
#include <cstddef>
#include <string_view>

#define TOVRANE_MODULE_NAME_TEXT_(name) std::string_view{#name},
#define TOVRANE_MODULE_COUNT_(name) +1

namespace tovrane {

// The four lists as data, in registration order.
struct ModuleTable {
    static constexpr std::size_t kModelCount = 0 TOVRANE_MODEL_MODULES(TOVRANE_MODULE_COUNT_);
    static constexpr std::size_t kUITypeCount = 0 TOVRANE_UI_TYPES(TOVRANE_MODULE_COUNT_);
    static constexpr std::size_t kCtrlCount = 0 TOVRANE_CTRL_MODULES(TOVRANE_MODULE_COUNT_);
    static constexpr std::size_t kUICtrlCount = 0 TOVRANE_UICTRL_MODULES(TOVRANE_MODULE_COUNT_);

    static constexpr std::array<std::string_view, kModelCount> Models{
        TOVRANE_MODEL_MODULES(TOVRANE_MODULE_NAME_TEXT_)};
    static constexpr std::array<std::string_view, kUITypeCount> UITypes{
        TOVRANE_UI_TYPES(TOVRANE_MODULE_NAME_TEXT_)};
    static constexpr std::array<std::string_view, kCtrlCount> Ctrls{
        TOVRANE_CTRL_MODULES(TOVRANE_MODULE_NAME_TEXT_)};
    static constexpr std::array<std::string_view, kUICtrlCount> UICtrls{
        TOVRANE_UICTRL_MODULES(TOVRANE_MODULE_NAME_TEXT_)};

    // Lets a window's descriptor be checked against the list when it is compiled.
    static constexpr bool HasUIType(std::string_view name) {
        for (auto entry : UITypes)
            if (entry == name) return true;
        return false;
    }
};

}  // namespace tovrane
