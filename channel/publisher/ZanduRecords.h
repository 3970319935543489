/*
 * Defines the data that passes between the game, the plug-in and the receiver. Records with a
 * TOVRANE_JSON_DECLARE line have a matching member list in ZanduRecords.cpp, and the two must stay
 * in step. Result wrappers and the records a caller fills in for a request have no JSON form here.
 * The function aliases at the end hand decoded results over by const reference, so a callback that
 * needs one later should copy it.
 */
#pragma once
// What the publisher's native SDK answers with, as its payloads name the members: plain records,
// enumerations travelling as their numbers, and the listener interfaces the plug-in stores. The
// error's texts are optional because its text form tells a missing message from an empty one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/util/JsonRecordDecl.h"
#include "platform/engine/Delegate.h"

namespace tovrane::channel {

// The numbers are the payload's own, so existing ones must not be renumbered; UNKNOWN is also the
// default of a fresh account record.
enum class ZanduAccountType : std::int32_t {
    UNKNOWN = 0,
    DEVICE = 1,
    IOS_GAME_CENTER = 2,
    GOOGLE_PLAY_GAME = 3,
    FACEBOOK = 4,
    WE_CHAT = 5
};
// Zero is the starting state of a purchased item, so an item whose state was never filled in reads
// as unconsumed.
enum class ZanduSDKItemConsumeState : std::int32_t {
    ZanduSDKItemConsumeStateUnconsumed = 0,
    ZanduSDKItemConsumeStateConsumed = 1
};
// Two states are negative, so the underlying type must stay signed, and a test for "not zero" does
// not mean active.
enum class ZanduSubscriptionState : std::int32_t {
    REFUND = -2,
    TERMINATED = -1,
    INIT = 0,
    ACTIVE = 1,
    GRACE = 2,
    REVERSED = 3,
    CANCEL = 4
};
// Starts at 1: a zero-initialised value would match neither name, which is why the record below
// sets its default explicitly.
enum class PaymentItemType : std::int32_t { PaymentItemTypeConsumable = 1, PaymentItemTypeSubscription = 2 };
// Has the same names and numbers as the native ad positions, but as a separate type, so one cannot
// be passed for the other without a cast.
enum class ZanduBannerPosition : std::int32_t { bottomCenter = 0, topCenter = 1 };
enum class ZanduNativeAdPosition : std::int32_t { bottomCenter = 0, topCenter = 1 };

struct ZanduSDKError {
    std::optional<std::string> errorDomain;
    std::int32_t domainCode = 0;
    std::optional<std::string> domainMessage;
    std::int32_t clientCode = 0;
    std::optional<std::string> clientMessage;
    // Decoded with the rest but not part of ToString, so code that wants it in a log must add it.
    std::optional<std::string> exception;

    // "{errorDomain=…,domainCode=…[, domainMessage=…], clientCode=…[, clientMessage=…]}"
    std::string ToString() const;
};
TOVRANE_JSON_DECLARE(ZanduSDKError)

struct InitSuccessResult {};

struct ZanduSdkThirdPartyAccount {
    ZanduAccountType accountType = ZanduAccountType::UNKNOWN;
};
TOVRANE_JSON_DECLARE(ZanduSdkThirdPartyAccount)

struct ZanduSdkLinkedAccount {
    std::vector<ZanduSdkThirdPartyAccount> accounts;
};
TOVRANE_JSON_DECLARE(ZanduSdkLinkedAccount)

// Carries the session token: never logged, whole or in part.
struct ZanduSdkAccessToken {
    std::string accountID;
    std::string sessionToken;
    ZanduSdkLinkedAccount linkedAccount;
    // Held as text, unlike the 64-bit times of the purchase records, so it needs parsing before
    // any comparison as a number.
    std::string lastLoginTimestamp;
    std::string currentNickName;
};
TOVRANE_JSON_DECLARE(ZanduSdkAccessToken)

struct LoginSuccessResult {
    // Only the token has a JSON form; this wrapper has none. Logging the wrapper's content would
    // expose the session token as well.
    ZanduSdkAccessToken accessToken;
};

// Three separate empty types give each link answer its own function type, although none carries
// data.
struct ZanduSDKLinkWithGameCenterResult {};
struct ZanduSDKLinkWithFacebookResult {};
struct ZanduSDKLinkWithWeChatResult {};

struct ZanduSDKPurchasedItem {
    std::string itemID;
    std::string sdkOrderID;
    // Needs 64 bits: a signed 32-bit count of milliseconds overflows after about 24.8 days.
    std::int64_t purchaseTimeMS = 0;
    std::int64_t consumeTimeMS = 0;
    ZanduSDKItemConsumeState consumeState = ZanduSDKItemConsumeState::ZanduSDKItemConsumeStateUnconsumed;
};
TOVRANE_JSON_DECLARE(ZanduSDKPurchasedItem)

struct ZanduSDKSubscriptionItem {
    std::string itemID;
    std::string sdkOrderID;
    std::int64_t validTimeMS = 0;
    std::int64_t invalidTimeMS = 0;
    ZanduSubscriptionState state = ZanduSubscriptionState::INIT;
};
TOVRANE_JSON_DECLARE(ZanduSDKSubscriptionItem)

struct ZanduSDKPaymentItemDetails {
    std::string itemID;
    std::string displayName;
    // A whole number, so a fractional amount cannot be held; formattedPrice is a separate text and
    // is not derived from it here.
    std::int64_t price = 0;
    std::string currency;
    std::string formattedPrice;
    PaymentItemType type = PaymentItemType::PaymentItemTypeConsumable;

    // Its JSON text.
    std::string ToString() const;
};
TOVRANE_JSON_DECLARE(ZanduSDKPaymentItemDetails)

struct ZanduSDKStartPaymentInfo {
    std::string itemID;
    std::string cpOrderID;
    std::string characterName;
    std::string characterID;
    std::string serverName;
    std::string serverID;

    // Must be spelled out, because declaring the constructor below removes the implicit default
    // one.
    ZanduSDKStartPaymentInfo() = default;
    // All six arguments are strings, so two swapped ones still compile; check the order at each
    // call.
    ZanduSDKStartPaymentInfo(std::string itemID, std::string cpOrderID, std::string characterName,
                             std::string characterID, std::string serverName, std::string serverID);
};

struct ZanduSDKPaymentInfo {
    std::string itemID;
    std::string cpOrderID;
    // Together with price and currency, this is what the record holds beyond the fields of
    // ZanduSDKStartPaymentInfo.
    std::string sdkOrderID;
    std::int64_t price = 0;
    std::string currency;
    std::string characterName;
    std::string characterID;
    std::string serverName;
    std::string serverID;
};
TOVRANE_JSON_DECLARE(ZanduSDKPaymentInfo)

struct ZanduSDKLocalMsg {
    std::string title;
    std::string content;
    std::string date;
    std::string hour;
    std::string min;

    ZanduSDKLocalMsg() = default;
    ZanduSDKLocalMsg(std::string title, std::string content, std::string date, std::string hour, std::string min);
};

struct ZanduAdInfo {
    std::string networkType;
    std::string adUnitId;
    std::string placementId;
};
TOVRANE_JSON_DECLARE(ZanduAdInfo)

// The values of an analytics event's map: their native form is a string or a boxed number or bool.
using ZanduEventValue = std::variant<std::string, std::int64_t, double, bool>;
using ZanduParams = std::map<std::string, std::string>;

// An absent entry is a text the payload did not carry as a string.
class RewardedVideoListener {
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~RewardedVideoListener() = default;
    virtual void onRewardedVideoStarted(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
    // The one rewarded video callback that gets no ad info: it carries a code and a message
    // instead.
    virtual void onRewardedVideoPlaybackError(const std::optional<std::string>& entry, std::int32_t code,
                                              const std::string& message) = 0;
    virtual void onRewardedVideoClicked(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
    virtual void onRewardedVideoClosed(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
    virtual void onRewardedVideoCompleted(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
};

class InterstitialAdListener {
public:
    virtual ~InterstitialAdListener() = default;
    // Check entry before dereferencing it, since it may be absent even though the ad was shown.
    virtual void onInterstitialShown(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
    virtual void onInterstitialClicked(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
    virtual void onInterstitialDismissed(const std::optional<std::string>& entry, const ZanduAdInfo& info) = 0;
};

class NativeAdListener {
public:
    virtual ~NativeAdListener() = default;
    // The placement is a plain string here, not an optional, so these callbacks cannot tell a
    // missing text from an empty one.
    virtual void onNativeAdDidShown(const std::string& placement) = 0;
    virtual void onNativeAdDismissed(const std::string& placement) = 0;
    virtual void onNativeAdClicked(const std::string& placement) = 0;
};

// The result functions the plug-in hands to the receiver.
template <typename... Args>
using ZanduFn = Delegate<void(Args...)>;
using ZanduErrorFn = ZanduFn<const ZanduSDKError&>;
using ZanduParamsFn = ZanduFn<const ZanduParams&>;

}  // namespace tovrane::channel
