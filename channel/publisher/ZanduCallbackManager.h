#pragma once
// The receiver of the publisher SDK's answers. It lives on the root object "ZanduManager"; the
// native side names one of its answer methods and sends one text, which the receiver decodes and
// hands to the function or listener the plug-in stored for that answer. Stored functions stay until
// the next request of the same operation replaces them, so a second answer reaches the same one.
// A payload of the wrong form delivers nothing and logs one line; nothing here throws back to the
// native side, and no line shows a login token.
#include <memory>
#include <optional>
#include <string>

#include "channel/publisher/ZanduRecords.h"
#include "platform/engine/Component.h"

namespace tovrane::channel {

class ZanduCallbackManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "ZanduManager";

    // The live receiver, or null.
    static ZanduCallbackManager* Instance();

    // Stored functions, one per answer (set by the plug-in before it calls the native side).
    static inline ZanduFn<const InitSuccessResult&> initSuccessDelegate;
    static inline ZanduErrorFn initFailedDelegate;
    static inline ZanduFn<const LoginSuccessResult&> loginSuccessDelegate;
    static inline ZanduErrorFn loginFailedDelegate;
    static inline ZanduFn<const LoginSuccessResult&> loginDeviceSuccessDelegate;
    static inline ZanduErrorFn loginDeviceFailedDelegate;
    static inline ZanduFn<const ZanduSDKLinkWithGameCenterResult&> linkWithGameCenterSuccessDelegate;
    static inline ZanduErrorFn linkWithGameCenterFailedDelegate;
    static inline ZanduFn<const ZanduSDKLinkWithFacebookResult&> linkWithFacebookSuccessDelegate;
    static inline ZanduErrorFn linkWithFacebookFailedDelegate;
    static inline ZanduFn<const ZanduSDKLinkWithWeChatResult&> linkWithWeChatSuccessDelegate;
    static inline ZanduErrorFn linkWithWeChatFailedDelegate;
    static inline ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> unconsumedItemUpdatedListenerDelegate;
    static inline ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&> fetchPaymentItemDetailsSuccessDelegate;
    static inline ZanduErrorFn fetchPaymentItemDetailsFailedDelegate;
    static inline ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> fetchUnconsumedPurchasedItemSuccessDelegate;
    static inline ZanduErrorFn fetchUnconsumedPurchasedItemFailedDelegate;  // stored only
    static inline ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> fetchAllPurchasedItemSuccessDelegate;
    static inline ZanduErrorFn fetchAllPurchasedItemFailedDelegate;  // stored only
    static inline ZanduFn<const ZanduSDKPaymentInfo&> paymentProcessingWithPaymentInfoDelegate;
    static inline ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&> paymentFailedWithPaymentInfoDelegate;
    static inline ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> subscriptionItemUpdatedDelegate;
    static inline ZanduFn<> restoreSubscriptionSuccessDelegate;
    static inline ZanduErrorFn restoreSubscriptionFailedDelegate;
    static inline ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> fetchAllPurchasedSubscriptionItemsSuccessDelegate;

    static inline std::shared_ptr<RewardedVideoListener> rewardedVideoListener;
    static inline std::shared_ptr<InterstitialAdListener> interstitialAdListener;
    static inline std::shared_ptr<NativeAdListener> nativeAdListener;

    // Parameter maps: the function and the last map received.
    static inline ZanduParamsFn ingameParamsListener;
    static inline std::optional<ZanduParams> ingameParams;
    static inline ZanduParamsFn adIngameParamsListener;
    static inline std::optional<ZanduParams> adIngameParams;
    static inline ZanduParamsFn afDataListener;
    static inline std::optional<ZanduParams> afData;

    // A late subscriber gets the cached map at once.
    static void setIngameParamsUpdatedListenerDelegate(ZanduParamsFn listener);
    static void setAdvertisingIngameParamsUpdatedListenerDelegate(ZanduParamsFn listener);
    static void setAFDataUpdatedListenerDelegate(ZanduParamsFn listener);

    // Forgets every stored function, listener and cached map (a restart, a test's fresh start).
    static void ResetState();

    // The answer methods, by their native names.
    void sdkLog(const std::string& text);
    void sdkInitSuccess(const std::string& text);
    void sdkInitFailed(const std::string& text);
    void sdkLoginSuccess(const std::string& text);
    void sdkLoginFailed(const std::string& text);
    void sdkLoginDeviceSuccess(const std::string& text);
    void sdkLoginDeviceFailed(const std::string& text);
    void sdkLinkGameCenterSuccess(const std::string& text);
    void sdkLinkGameCenterSuccessFailed(const std::string& text);
    void sdkLinkFacebookSuccess(const std::string& text);
    void sdkLinkFacebookSuccessFailed(const std::string& text);
    void sdkLinkWeChatSuccess(const std::string& text);
    void sdkLinkWeChatSuccessFailed(const std::string& text);
    void rewardedVideoDidAppear(const std::string& text);
    void rewardedVideoDidFinishPlay(const std::string& text);
    void rewardedVideoDidReceiveTap(const std::string& text);
    void rewardedVideoDidDisappear(const std::string& text);
    void rewardedVideoDidFailToPlay(const std::string& text);
    void interstitialDidAppear(const std::string& text);
    void interstitialDidReceiveTap(const std::string& text);
    void interstitialDidDisappear(const std::string& text);
    void onNativeAdDidShown(const std::string& text);
    void onNativeAdDismissed(const std::string& text);
    void onNativeAdClicked(const std::string& text);
    void fetchPaymentItemDetailsSuccess(const std::string& text);
    void fetchPaymentItemDetailsFailed(const std::string& text);
    void fetchUnconsumedPurchasedItems(const std::string& text);
    void fetchAllPurchasedItems(const std::string& text);
    void unconsumedItemUpdated(const std::string& text);
    void paymentProcessing(const std::string& text);
    void paymentFailed(const std::string& text);
    void subscriptionItemUpdated(const std::string& text);
    void fetchAllPurchasedSubscriptionItems(const std::string& text);
    void restoreSubscriptionSuccess(const std::string& text);
    void restoreSubscriptionFailed(const std::string& text);
    void inGameOnlineParams(const std::string& text);
    void advertisingInGameOnlineParams(const std::string& text);
    void aFInstallConversionData(const std::string& text);

    // How many answer methods the native side can name.
    static std::size_t AnswerMethodCount();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace tovrane::channel
