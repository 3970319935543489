#pragma once
// The publisher's native SDK as the simulated native side plays it: the static methods of its
// plug-in class on the bridge, a small state model (init, the login token, the item catalogue,
// unconsumed purchases by order id, subscriptions, ad readiness, parameter maps), and its answers
// as messages to the "ZanduManager" receiver in the receiver's payload forms. Scriptable: a method
// can fail, an answer can be left out, sent twice, sent malformed, the answers of one call can come
// in reverse order, and answers can wait for Flush().
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/NativeBridge.h"

namespace tovrane::native {

namespace detail {
struct PublisherSdkImpl;
}  // namespace detail

struct PublisherSdkError {
    std::string errorDomain = "ZanduSDK";
    std::int32_t domainCode = 0;
    std::string domainMessage;
    std::int32_t clientCode = 0;
    std::string clientMessage;
};

struct PublisherCatalogueItem {
    std::string itemID;
    std::string displayName;
    std::int64_t price = 0;  // in the currency's smallest unit
    std::string currency = "USD";
    std::string formattedPrice;
    std::int32_t type = 1;  // consumable 1, subscription 2
};

struct PublisherPurchase {
    std::string itemID;
    std::string sdkOrderID;
    std::int64_t purchaseTimeMS = 0;
    std::int64_t consumeTimeMS = 0;
    bool consumed = false;
};

struct PublisherSubscription {
    std::string itemID;
    std::string sdkOrderID;
    std::int64_t validTimeMS = 0;
    std::int64_t invalidTimeMS = 0;
    std::int32_t state = 1;  // active
};

struct PublisherSdkState {
    std::optional<PublisherSdkError> initError;   // set: "init" answers "sdkInitFailed"
    std::optional<PublisherSdkError> loginError;  // set: both logins fail
    std::optional<PublisherSdkError> linkError;
    std::optional<PublisherSdkError> catalogueError;
    std::optional<PublisherSdkError> restoreError;
    std::string accountID = "zandu-account-1";
    std::string sessionToken = "session-secret-0001";
    std::string nickName = "player";
    std::vector<std::int32_t> linkedAccounts;  // account types, filled by logins and links
    bool loggedIn = false;
    std::vector<PublisherCatalogueItem> catalogue{{"coins_100", "100 coins", 99, "USD", "$0.99", 1},
                                                  {"vip_week", "VIP week", 499, "USD", "$4.99", 2}};
    std::vector<PublisherPurchase> purchases;  // every purchase, consumed ones included
    std::vector<PublisherSubscription> subscriptions;
    bool videoReady = true;
    bool interstitialReady = true;
    bool nativeAdReady = true;
    bool videoWatchedToEnd = true;
    bool interstitialTapped = false;
    bool paymentFails = false;  // a known item's payment fails anyway
    std::map<std::string, std::string> ingameParams;
    std::map<std::string, std::string> adIngameParams;
    std::map<std::string, std::string> afData;
    std::string appDistributor = "google";
    std::string puid = "puid-0001";
    bool chatGroupOpens = true;
    bool ratingViewOpens = true;
    std::int64_t nowMS = 1704067200000;  // the simulated clock, moved by the test
    bool bannerShown = false;
    std::int32_t bannerPosition = 0;
};

// An event the game logged, its map read at the time of the call.
struct PublisherLoggedEvent {
    std::string method;
    std::string name;
    std::optional<NativeMap> data;  // none when no map object came
};

class SimulatedPublisherSdk {
public:
    static constexpr const char* kPluginClass = "com.zandu.ZanduGamePlugin";
    static constexpr const char* kReceiverObject = "ZanduManager";

    // Defines the plug-in class's static methods on the bridge; the destructor removes them.
    SimulatedPublisherSdk();
    ~SimulatedPublisherSdk();
    SimulatedPublisherSdk(const SimulatedPublisherSdk&) = delete;
    SimulatedPublisherSdk& operator=(const SimulatedPublisherSdk&) = delete;

    // Main thread, between calls.
    PublisherSdkState& State();
    std::vector<PublisherLoggedEvent> LoggedEvents() const;
    // The native methods this SDK defines.
    static const std::vector<std::string>& Methods();

    // The native method throws with this text on every call.
    void Fail(const std::string& method, const std::string& text);
    // An answer ("rewardedVideoDidFinishPlay") is not sent.
    void Omit(const std::string& answer);
    // An answer is sent twice in a row.
    void Duplicate(const std::string& answer);
    // An answer's payload is replaced by text that is not JSON.
    void Malform(const std::string& answer);
    // The answers of each call go out last first.
    void SetReversed(bool reversed);
    // Answers wait until Flush() instead of being sent at once.
    void SetDelayed(bool delayed);
    // Sends every waiting answer; answers how many.
    std::size_t Flush();

    // The receiver's payload forms, for whoever scripts an answer by hand.
    static std::string ErrorJson(const PublisherSdkError& error);
    static std::string AdEventJson(const std::string& entry);

private:
    std::shared_ptr<detail::PublisherSdkImpl> impl_;
};

}  // namespace tovrane::native
