#pragma once
// The plug-in on Android: every operation is one static call of the native plug-in class
// "com.zandu.ZanduGamePlugin". Each call holds its class handle and the maps it made as local
// references released on every path out, and a failing call is caught here: logged with the
// operation's name, it answers false, nothing or an empty token, never an exception.
#include "channel/publisher/ZanduSDKBase.h"

namespace tovrane::channel {

class ZanduAndroid : public ZanduSDKBase {
public:
    static constexpr const char* kPluginClass = "com.zandu.ZanduGamePlugin";

    ZanduAndroid();

    void init(ZanduFn<const InitSuccessResult&> success, ZanduErrorFn failure) override;
    void init(const std::string& gameContentVersion, ZanduFn<const InitSuccessResult&> success,
                      ZanduErrorFn failure) override;
    void login(ZanduFn<const LoginSuccessResult&> success, ZanduErrorFn failure) override;
    void loginWithDevice(ZanduFn<const LoginSuccessResult&> success, ZanduErrorFn failure) override;
    ZanduSdkAccessToken currentAccessToken() override;
    void linkWithGameCenter(ZanduFn<const ZanduSDKLinkWithGameCenterResult&> success, ZanduErrorFn failure) override;
    void linkWithFacebook(ZanduFn<const ZanduSDKLinkWithFacebookResult&> success, ZanduErrorFn failure) override;
    void linkWithWeChat(ZanduFn<const ZanduSDKLinkWithWeChatResult&> success, ZanduErrorFn failure) override;
    void setUnconsumedItemUpdatedListener(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> listener) override;
    void fetchPaymentItemDetails(ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&> success,
                                         ZanduErrorFn failure) override;
    void fetchUnconsumedPurchasedItems(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> success,
                                               ZanduErrorFn failure) override;
    void fetchAllPurchasedItems(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> success,
                                        ZanduErrorFn failure) override;
    void consumePurchase(const std::string& sdkOrderID) override;
    void startPayment(const ZanduSDKStartPaymentInfo& info, ZanduFn<const ZanduSDKPaymentInfo&> processing,
                              ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&> failure) override;
    void setSubscriptionItemUpdatedListener(ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> listener) override;
    void restoreSubscription(ZanduFn<> success, ZanduErrorFn failure) override;
    void fetchAllPurchasedSubscriptionItems(ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> success) override;
    void setRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) override;
    bool hasRewardedVideo(const std::string& placement) override;
    void showRewardVideoAd(const std::string& placement) override;
    void setInterstitialAdListener(std::shared_ptr<InterstitialAdListener> listener) override;
    bool hasInterstitial(const std::string& placement) override;
    void showInterstitialAd(const std::string& placement) override;
    void showBanner(ZanduBannerPosition position) override;
    void dismissBanner() override;
    void setNativeAdListener(std::shared_ptr<NativeAdListener> listener) override;
    bool hasNativeAd(const std::string& placement) override;
    void showNativeAdFixed(const std::string& placement, ZanduNativeAdPosition position, float value) override;
    void closeNativeAd(const std::string& placement) override;
    void logPlayerInfo(const std::string& a, const std::string& b, std::int32_t c, const std::string& d,
                               const std::string& e) override;
    void logCustomEvent(const std::string& name, const std::optional<ZanduEventData>& data) override;
    void logCustomAFEvent(const std::string& name, const std::optional<ZanduAFEventData>& data) override;
    void logStartLevel(const std::string& level) override;
    void logFinishLevel(const std::string& level) override;
    void logUnlockLevel(const std::string& level) override;
    void logSkipLevel(const std::string& level) override;
    void logSkinUsed(const std::string& skin) override;
    void logAdEntrancePresent(const std::string& entrance) override;
    void logEvent(const std::string& name) override;
    void getInGameOnlineParams(ZanduParamsFn listener) override;
    void setAdvertisingInGameParamsListener(ZanduParamsFn listener) override;
    void getAFInstallConversionData(ZanduParamsFn listener) override;
    bool openJoinChatGroup() override;
    bool openRatingView() override;
    bool addLocalNotification(const ZanduSDKLocalMsg& message) override;
    std::string getAppDistributor() override;
    std::string getPuid() override;


    // The class-level set-up (the receiver's creation): once per engine, and again when the
    // receiver is gone, so answers always have somewhere to go.
    static void EnsureClassInit();
};

}  // namespace tovrane::channel
