/*
 * Sets the contract between game code and a platform plug-in: every operation is pure virtual, so
 * a concrete plug-in must implement them all. Queries return their answer directly, while logins,
 * links, fetches and payments return at once and report through the functions passed in. Those
 * functions sit in one static slot per answer in the receiver, so overlapping requests of the same
 * operation share the latest caller's functions. The receiver object has to exist before answers
 * can arrive.
 */
#pragma once
// The publisher SDK as the game sees it: one plug-in object with 47 operations. Operations with
// results hand their functions or listeners to the receiver (ZanduCallbackManager) before they
// reach the native side; the answers come later as receiver messages. A failing native call never
// reaches the caller: it is logged and answers false, nothing or an empty token.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "channel/publisher/ZanduRecords.h"

namespace tovrane::channel {

using ZanduEventData = std::map<std::string, std::string>;
using ZanduAFEventData = std::map<std::string, ZanduEventValue>;

class ZanduSDKBase {
public:
    static constexpr const char* pluginVersion = "1.0.0";

    virtual ~ZanduSDKBase() = default;

    // Both init forms answer through the same stored pair, so a second init, in either form,
    // replaces the functions of the first.
    virtual void init(ZanduFn<const InitSuccessResult&> success, ZanduErrorFn failure) = 0;
    virtual void init(const std::string& gameContentVersion, ZanduFn<const InitSuccessResult&> success,
                      ZanduErrorFn failure) = 0;
    virtual void login(ZanduFn<const LoginSuccessResult&> success, ZanduErrorFn failure) = 0;
    // Has its own pair of stored functions, so it does not displace those of a pending login.
    virtual void loginWithDevice(ZanduFn<const LoginSuccessResult&> success, ZanduErrorFn failure) = 0;
    // Returns a copy at once. An empty token can mean a failed native call, so check the fields
    // before use, and keep the result out of logs.
    virtual ZanduSdkAccessToken currentAccessToken() = 0;
    virtual void linkWithGameCenter(ZanduFn<const ZanduSDKLinkWithGameCenterResult&> success, ZanduErrorFn failure) = 0;
    virtual void linkWithFacebook(ZanduFn<const ZanduSDKLinkWithFacebookResult&> success, ZanduErrorFn failure) = 0;
    virtual void linkWithWeChat(ZanduFn<const ZanduSDKLinkWithWeChatResult&> success, ZanduErrorFn failure) = 0;
    virtual void setUnconsumedItemUpdatedListener(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> listener) = 0;
    virtual void fetchPaymentItemDetails(ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&> success,
                                         ZanduErrorFn failure) = 0;
    // The receiver only stores the failure function and has no answer method for it, so a caller
    // must not rely on it to end a wait. The same holds for fetchAllPurchasedItems.
    virtual void fetchUnconsumedPurchasedItems(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> success,
                                               ZanduErrorFn failure) = 0;
    virtual void fetchAllPurchasedItems(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> success,
                                        ZanduErrorFn failure) = 0;
    // Expects the sdkOrderID of a purchased item, not its itemID or the cpOrderID. No function is
    // taken, so the outcome is not reported through this call.
    virtual void consumePurchase(const std::string& sdkOrderID) = 0;
    // There is no function for a completed purchase, only for processing and failure. The failure
    // function gets the payment info with the error, so it can tell which order failed.
    virtual void startPayment(const ZanduSDKStartPaymentInfo& info, ZanduFn<const ZanduSDKPaymentInfo&> processing,
                              ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&> failure) = 0;
    virtual void setSubscriptionItemUpdatedListener(ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> listener) = 0;
    virtual void restoreSubscription(ZanduFn<> success, ZanduErrorFn failure) = 0;
    // Takes no failure function: a caller hears nothing when the list cannot be fetched.
    virtual void fetchAllPurchasedSubscriptionItems(ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> success) = 0;
    // Ownership is shared: the receiver's copy keeps the listener alive until another replaces it
    // or ResetState drops it.
    virtual void setRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) = 0;
    // False means either no video or a failed native call; the caller cannot tell which.
    virtual bool hasRewardedVideo(const std::string& placement) = 0;
    virtual void showRewardVideoAd(const std::string& placement) = 0;
    virtual void setInterstitialAdListener(std::shared_ptr<InterstitialAdListener> listener) = 0;
    virtual bool hasInterstitial(const std::string& placement) = 0;
    virtual void showInterstitialAd(const std::string& placement) = 0;
    virtual void showBanner(ZanduBannerPosition position) = 0;
    virtual void dismissBanner() = 0;
    virtual void setNativeAdListener(std::shared_ptr<NativeAdListener> listener) = 0;
    virtual bool hasNativeAd(const std::string& placement) = 0;
    virtual void showNativeAdFixed(const std::string& placement, ZanduNativeAdPosition position, float value) = 0;
    virtual void closeNativeAd(const std::string& placement) = 0;
    virtual void logPlayerInfo(const std::string& a, const std::string& b, std::int32_t c, const std::string& d,
                               const std::string& e) = 0;
    // The optional keeps "no data" distinct from an empty map.
    virtual void logCustomEvent(const std::string& name, const std::optional<ZanduEventData>& data) = 0;
    // Values may be text, integer, double or bool. Wrap literals in std::string, since under older
    // variant rules a bare literal selects bool.
    virtual void logCustomAFEvent(const std::string& name, const std::optional<ZanduAFEventData>& data) = 0;
    virtual void logStartLevel(const std::string& level) = 0;
    virtual void logFinishLevel(const std::string& level) = 0;
    virtual void logUnlockLevel(const std::string& level) = 0;
    virtual void logSkipLevel(const std::string& level) = 0;
    virtual void logSkinUsed(const std::string& skin) = 0;
    virtual void logAdEntrancePresent(const std::string& entrance) = 0;
    virtual void logEvent(const std::string& name) = 0;
    // A map already cached by the receiver is delivered to a late subscriber at once, so be ready
    // for the listener to run before this call returns.
    virtual void getInGameOnlineParams(ZanduParamsFn listener) = 0;
    virtual void setAdvertisingInGameParamsListener(ZanduParamsFn listener) = 0;
    virtual void getAFInstallConversionData(ZanduParamsFn listener) = 0;
    virtual bool openJoinChatGroup() = 0;
    virtual bool openRatingView() = 0;
    virtual bool addLocalNotification(const ZanduSDKLocalMsg& message) = 0;
    virtual std::string getAppDistributor() = 0;
    virtual std::string getPuid() = 0;

    // Creates the "ZanduManager" root object with its receiver.
    static void InitCallbackManager();
};

}  // namespace tovrane::channel
