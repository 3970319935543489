#pragma once
// The game's one entry to the publisher SDK: it starts the SDK, hands the plug-in the game's ad
// and purchase listeners, turns ad events into the channel receiver's callbacks and ad analytics,
// and runs the purchase road (item lookup, payment, delivery and consumption). A purchase made
// through the publisher's payment is credited by the publisher; the game only counts it, consumes
// it at the SDK and reports it as a locally dispatched consume message. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "channel/publisher/ZanduRecords.h"

namespace tovrane::channel {

// Rewarded-video events to the channel receiver; the reward is granted at close, and only when
// the video completed after the latest start.
class SdkRewardedVideoListener : public RewardedVideoListener {
public:
    void onRewardedVideoStarted(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;
    void onRewardedVideoPlaybackError(const std::optional<std::string>& entry, std::int32_t code,
                                      const std::string& message) override;
    void onRewardedVideoClicked(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;
    void onRewardedVideoCompleted(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;
    void onRewardedVideoClosed(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;

    bool rewardCompleted = false;
};

// Interstitial events: the music is muted while one is on screen; a dismissal reaches the pacing
// controller through the channel's close message alone, so it is counted once.
class SdkInterstitialListener : public InterstitialAdListener {
public:
    void onInterstitialShown(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;
    void onInterstitialClicked(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;
    void onInterstitialDismissed(const std::optional<std::string>& entry, const ZanduAdInfo& info) override;
};

class SdkMgr {
public:
    static void InitSDK();
    static void SetListeners();
    static void Init();
    static void Login();
    static void LinkWithGameCenter();
    static ZanduSdkAccessToken CurrentAccessToken();
    static void SetUnconsumedItemUpdatedListener();
    static void FetchPaymentItemDetails();
    static void FetchUnconsumedPurchasedItems();
    static void FetchAllPurchasedItems();
    static void StartPayment(const std::string& skuId);
    static void StartPayment(const ZanduSDKPaymentItemDetails& item);
    static bool HasInterstitial();
    static void ShowInterstitialAd();
    static bool HasRewardedVideo();
    static void ShowRewardVideoAd();
    static void SendCustomEvent(const std::string& key, const std::string& value);

    static const std::string& InterstitialPlacement() { return interstitialPlacement; }
    static void InterstitialPlacement(std::string placement) { interstitialPlacement = std::move(placement); }

    static bool Inited() { return inited; }
    static const std::vector<ZanduSDKPaymentItemDetails>& ItemDetails() { return itemDetails; }
    static const std::map<std::string, std::int32_t>& DeliveredCounts() { return deliveredCounts; }
    // Back to the start of a process (a test's fresh start).
    static void ResetState();

    // Optional hooks; the game sets none.
    static inline ZanduFn<const InitSuccessResult&> OnInitSuccess;
    static inline ZanduErrorFn OnInitFailed;
    static inline ZanduFn<const LoginSuccessResult&> OnLoginSuccess;
    static inline ZanduErrorFn OnLoginFailed;
    static inline ZanduFn<const ZanduSDKLinkWithGameCenterResult&> OnLinkSuccess;
    static inline ZanduErrorFn OnLinkFailed;
    static inline ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&> OnItemDetails;
    static inline ZanduErrorFn OnItemDetailsFailed;
    static inline ZanduFn<const ZanduSDKPurchasedItem&> OnItemDelivered;
    static inline ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> OnAllPurchasedItems;

    static constexpr const char* kGameContentVersion = "1.0";

private:
    static void BatchConsumePurchase(const std::vector<ZanduSDKPurchasedItem>& items);
    static void DeliverPurchasedItem(const ZanduSDKPurchasedItem& item);
    static void GiveItem(const std::string& itemId);
    static void ReportPurchaseSucceeded(const std::string& itemId);
    static void ReportPurchaseFailed(const std::string& itemId);
    static void OnUnconsumedItems(const std::vector<ZanduSDKPurchasedItem>& items, const char* noneLine);

    static inline std::string gameContentVersion = kGameContentVersion;
    static inline std::string rewardedPlacement = "wheel";
    static inline std::string interstitialPlacement = "wheel";
    static inline bool inited = false;
    static inline std::vector<ZanduSDKPaymentItemDetails> itemDetails;
    static inline std::map<std::string, std::int32_t> deliveredCounts;
};

}  // namespace tovrane::channel
