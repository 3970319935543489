/*
 * Carries requests from the game to the publisher SDK and brings its answers back through
 * callbacks and two ad listeners. InitSDK installs the listeners and then initialises; a
 * successful login fetches the item details that StartPayment searches, and the purchases still
 * unconsumed. A submitted payment grants nothing by itself: its item arrives in an unconsumed
 * list, from the update listener or a fetch, and is delivered only while the game session is
 * online. All SdkMgr state is static, so every caller shares the same item list, counts and hooks.
 */
#include "channel/publisher/SdkMgr.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <utility>

#include "channel/core/Channel.h"
#include "channel/core/ChannelCallBackApi.h"
#include "channel/game/ChannelMgr.h"
#include "channel/game/InterstitialCtrl.h"
#include "channel/publisher/ZanduSDK.h"
#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoRecords.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/ResetRegistry.h"
#include "services/app/AppFacade.h"
#include "services/audio/AudioMgr.h"

namespace tovrane::channel {

namespace {

constexpr const char* kPaymentFailedTips = "Payment Failed";

// An absent entry becomes an empty string, so logs, receiver and analytics can all take plain
// text.
std::string EntryText(const std::optional<std::string>& entry) { return entry.value_or(std::string()); }

// May be null, so callers test it before use; the ad analytics do not depend on it and are sent
// either way.
ChannelCallBackApi* Receiver() { return Channel::CallBackApi(); }

void SendAdEvent(const std::string& type, const std::string& entry, const std::string& event) {
    ChannelMgr::Instance()->SendAdEvent("halvenor", type, "", entry, event, 0);
}

// Full volume needs both restore and the player's music setting: with restore true but music
// switched off, the volume stays 0. Without an audio manager nothing happens.
void SetMusicVolume(bool restore) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetBgmVolume(restore && audio->IsOpenBGM() ? 1.0f : 0.0f);
}

// Writes one JSON text per item, each followed by a newline, the last included; an empty list
// gives an empty string.
template <typename T>
std::string JoinedJson(const std::vector<T>& items) {
    std::string text;
    for (const T& item : items) text += JsonUtil::ToJson(item) + "\n";
    return text;
}

// The tick count of the local time: 100-nanosecond units since 0001-01-01.
std::string LocalTicks() {
    // Ticks from 0001-01-01 to 1970-01-01: 719162 days of 864000000000 ticks each.
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills the caller's own struct, and is needed for tm_gmtoff, the zone's offset from UTC in
    // seconds at this moment.
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // Nanoseconds divided by 100 give ticks, and offset seconds times 10000000 do too. One second
    // after the Unix epoch at UTC+8, the sum adds 10000000 and 28800 * 10000000 = 288000000000 to
    // the constant.
    return std::to_string(kUnixEpochTicks + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000);
}

// The login result as logged: the session token never leaves the process.
std::string LoggedLogin(const LoginSuccessResult& result) {
    // The token is cleared on a copy, so the login hook still receives the complete result.
    ZanduSdkAccessToken token = result.accessToken;
    token.sessionToken.clear();
    return "{\"accessToken\":" + JsonUtil::ToJson(token) + "}";
}

}  // namespace

// ---- Rewarded video.

void SdkRewardedVideoListener::onRewardedVideoStarted(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    // Drops a completion left over from an earlier show, so it cannot earn a reward for this one.
    rewardCompleted = false;
    const std::string e = EntryText(entry);
    LogUtil::Log("[HalvenorSDK]VideoListener: show reward start " + e);
    if (ChannelCallBackApi* receiver = Receiver()) receiver->onVideoAdOpen(e);
    SendAdEvent("video", e, "impression");
}

void SdkRewardedVideoListener::onRewardedVideoPlaybackError(const std::optional<std::string>& entry, std::int32_t code,
                                                            const std::string& message) {
    const std::string e = EntryText(entry);
    LogUtil::LogFormat("[HalvenorSDK]VideoListener: show reward error {0} {1} {2}", e, code, message);
    if (ChannelCallBackApi* receiver = Receiver()) receiver->onVideoAdFaiToLoaded(e);
}

void SdkRewardedVideoListener::onRewardedVideoClicked(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    const std::string e = EntryText(entry);
    LogUtil::Log("[HalvenorSDK]VideoListener: show reward click " + e);
    if (ChannelCallBackApi* receiver = Receiver()) receiver->onVideoAdClick(e);
    SendAdEvent("video", e, "click");
}

void SdkRewardedVideoListener::onRewardedVideoCompleted(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    // Only remembers the completion; the receiver hears of the reward when the video closes.
    rewardCompleted = true;
    LogUtil::Log("[HalvenorSDK]VideoListener: show reward complete " + EntryText(entry));
}

void SdkRewardedVideoListener::onRewardedVideoClosed(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    const std::string e = EntryText(entry);
    ChannelCallBackApi* receiver = Receiver();
    // The reward is announced before the close. Start, complete, close gives one reward; start,
    // close gives none; a second close after a rewarded one gives none, because the flag has been
    // cleared by then.
    if (rewardCompleted && receiver != nullptr) receiver->onVideoAdRewarded(e);
    // A completion belongs to one show: a close after a start that never came grants nothing.
    rewardCompleted = false;
    LogUtil::Log("[HalvenorSDK]VideoListener: show reward close " + e);
    if (receiver != nullptr) receiver->onVideoAdClosed(e);
}

// ---- Interstitial.

void SdkInterstitialListener::onInterstitialShown(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    const std::string e = EntryText(entry);
    LogUtil::Log("[HalvenorSDK]InterListener: show Interstitial with " + e);
    SendAdEvent("interstitial", e, "impression");
    // Paired with the restore in onInterstitialDismissed; the volume is set to 0 and the music is
    // not stopped.
    SetMusicVolume(false);
}

void SdkInterstitialListener::onInterstitialClicked(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    const std::string e = EntryText(entry);
    LogUtil::Log("[HalvenorSDK]InterListener: Interstitial click " + e);
    SendAdEvent("interstitial", e, "click");
    // A click is told to the pacing controller directly, whereas a dismissal goes through the
    // receiver.
    if (InterstitialCtrl* pacing = InterstitialCtrl::Instance()) pacing->OnInterstitialClick();
}

void SdkInterstitialListener::onInterstitialDismissed(const std::optional<std::string>& entry, const ZanduAdInfo&) {
    const std::string e = EntryText(entry);
    LogUtil::Log("[HalvenorSDK]InterListener: Interstitial dismiss " + e);
    SetMusicVolume(true);
    // The pacing controller counts the close from this message only.
    if (ChannelCallBackApi* receiver = Receiver()) receiver->onInterstitialAdClose(e);
}

// ---- Start-up.

void SdkMgr::InitSDK() {
    // A function-local static is built once, on the first call, so repeated starts after a failure
    // register the reset only once.
    static const engine::RegisterReset reset("SdkMgr", &SdkMgr::ResetState);
    LogUtil::Log("[HalvenorSDK]InitSDK");
    // Listeners go in before initialisation, so that events raised while the SDK starts already
    // have somewhere to go. A retried start installs fresh listener objects, which also begin with
    // no completed video.
    SetListeners();
    Init();
}

void SdkMgr::SetListeners() {
    SetUnconsumedItemUpdatedListener();
    ZanduSDK::Instance().setRewardedVideoListener(std::make_shared<SdkRewardedVideoListener>());
    ZanduSDK::Instance().setInterstitialAdListener(std::make_shared<SdkInterstitialListener>());
}

void SdkMgr::Init() {
    ZanduSDK::Instance().init(
        gameContentVersion, ZanduFn<const InitSuccessResult&>::FromLambda([](const InitSuccessResult& result) {
            LogUtil::LogFormat("[HalvenorSDK]init success: {0}", std::string("{}"));
            // The hook runs before the flag is set, so code inside it still sees Inited() as
            // false. Until this callback arrives, each entry into the main scene calls InitSDK
            // again.
            if (OnInitSuccess) OnInitSuccess(result);
            inited = true;
        }),
        ZanduErrorFn::FromLambda([](const ZanduSDKError& error) {
            LogUtil::LogErrorFormat("[HalvenorSDK]init failed: {0}", JsonUtil::ToJson(error));
            if (OnInitFailed) OnInitFailed(error);
            inited = false;
        }));
}

void SdkMgr::Login() {
    ZanduSDK::Instance().login(
        ZanduFn<const LoginSuccessResult&>::FromLambda([](const LoginSuccessResult& result) {
            LogUtil::LogFormat("[HalvenorSDK]login success: {0}", LoggedLogin(result));
            // The hook runs before the three fetches are requested, so it cannot count on item
            // details from this login.
            if (OnLoginSuccess) OnLoginSuccess(result);
            // Fills the list that StartPayment searches by id; until the answer arrives, that
            // lookup sees the previous contents, which are empty after a fresh start.
            FetchPaymentItemDetails();
            FetchAllPurchasedItems();
            FetchUnconsumedPurchasedItems();
        }),
        ZanduErrorFn::FromLambda([](const ZanduSDKError& error) {
            LogUtil::LogErrorFormat("[HalvenorSDK]login failed: {0}", JsonUtil::ToJson(error));
            if (OnLoginFailed) OnLoginFailed(error);
        }));
}

void SdkMgr::LinkWithGameCenter() {
    ZanduSDK::Instance().linkWithGameCenter(
        ZanduFn<const ZanduSDKLinkWithGameCenterResult&>::FromLambda([](const ZanduSDKLinkWithGameCenterResult& result) {
            LogUtil::LogFormat("[HalvenorSDK]linkGameCenter success: {0}", std::string("{}"));
            if (OnLinkSuccess) OnLinkSuccess(result);
        }),
        ZanduErrorFn::FromLambda([](const ZanduSDKError& error) {
            LogUtil::LogErrorFormat("[HalvenorSDK]linkGameCenter failed: {0}", JsonUtil::ToJson(error));
            if (OnLinkFailed) OnLinkFailed(error);
        }));
}

ZanduSdkAccessToken SdkMgr::CurrentAccessToken() { return ZanduSDK::Instance().currentAccessToken(); }

// ---- Purchases.

void SdkMgr::OnUnconsumedItems(const std::vector<ZanduSDKPurchasedItem>& items, const char* noneLine) {
    if (items.empty()) {
        LogUtil::Log(noneLine);
        return;
    }
    BatchConsumePurchase(items);
}

void SdkMgr::SetUnconsumedItemUpdatedListener() {
    ZanduSDK::Instance().setUnconsumedItemUpdatedListener(
        ZanduFn<const std::vector<ZanduSDKPurchasedItem>&>::FromLambda([](const std::vector<ZanduSDKPurchasedItem>& items) {
            OnUnconsumedItems(items, "[HalvenorSDK]监听已购回调 SetUnconsumedItemUpdatedListener: none Unconsumed Purchased Items");
        }));
}

void SdkMgr::FetchPaymentItemDetails() {
    ZanduSDK::Instance().fetchPaymentItemDetails(
        ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&>::FromLambda(
            [](const std::vector<ZanduSDKPaymentItemDetails>& items) {
                LogUtil::LogFormat("[HalvenorSDK]FetchPaymentItemDetails: fetchPaymentItemDetails success: {0}",
                                   JoinedJson(items));
                // The new list replaces the old one entirely, and the hook receives the stored
                // copy. A failed fetch leaves the previous list in place, so payments can still
                // find their items.
                itemDetails = items;
                if (OnItemDetails) OnItemDetails(itemDetails);
            }),
        ZanduErrorFn::FromLambda([](const ZanduSDKError& error) {
            LogUtil::LogErrorFormat("[HalvenorSDK]FetchPaymentItemDetails: fetchPaymentItemDetails failed: {0}",
                                    JsonUtil::ToJson(error));
            if (OnItemDetailsFailed) OnItemDetailsFailed(error);
        }));
}

// Called after login and again after each re-login. The error callback is left empty, so a failed
// fetch changes nothing on the game's side.
void SdkMgr::FetchUnconsumedPurchasedItems() {
    ZanduSDK::Instance().fetchUnconsumedPurchasedItems(
        ZanduFn<const std::vector<ZanduSDKPurchasedItem>&>::FromLambda([](const std::vector<ZanduSDKPurchasedItem>& items) {
            OnUnconsumedItems(items, "[HalvenorSDK]主动拉取未消耗商品 FetchUnconsumedPurchasedItems: none Unconsumed Purchased Items");
        }),
        {});
}

void SdkMgr::FetchAllPurchasedItems() {
    ZanduSDK::Instance().fetchAllPurchasedItems(
        ZanduFn<const std::vector<ZanduSDKPurchasedItem>&>::FromLambda([](const std::vector<ZanduSDKPurchasedItem>& items) {
            // An empty answer is neither logged nor passed to the hook. This list is only
            // informative: nothing in it is delivered or consumed.
            if (items.empty()) return;
            LogUtil::LogFormat("[HalvenorSDK]主动拉取所有已购商品 FetchAllPurchasedItems: {0}", JoinedJson(items));
            if (OnAllPurchasedItems) OnAllPurchasedItems(items);
        }),
        {});
}

void SdkMgr::BatchConsumePurchase(const std::vector<ZanduSDKPurchasedItem>& items) {
    LogUtil::Log("[HalvenorSDK]BatchConsumePurchase: find uncomsuesItems");
    // Consumed only while the session is logged in; the SDK reports the rest again.
    if (!WSNetMgr::Instance()->IsOnline()) {
        LogUtil::LogError("[HalvenorSDK]BatchConsumePurchase Fail: AppGlobal.IsLoginSucceed is False");
        return;
    }
    // Each entry stands for one order. Two orders of the same item raise its count by 2, consume
    // two order ids and send two messages with a count of 1.
    for (const ZanduSDKPurchasedItem& item : items) DeliverPurchasedItem(item);
}

// Steps for one order: count it, ask the SDK to consume it, run the hook, then tell analytics and
// the game. The hook therefore sees the raised count, but runs before the consume message is
// dispatched.
void SdkMgr::DeliverPurchasedItem(const ZanduSDKPurchasedItem& item) {
    LogUtil::Log("[HalvenorSDK]SetUnconsumedItemUpdatedListener: will add item to player's package, sdkOrderID: " +
                 item.sdkOrderID);
    GiveItem(item.itemID);
    // Consumption goes by order id and not by item id, since one item can be bought several times.
    ZanduSDK::Instance().consumePurchase(item.sdkOrderID);
    if (OnItemDelivered) OnItemDelivered(item);
    ReportPurchaseSucceeded(item.itemID);
}

void SdkMgr::GiveItem(const std::string& itemId) {
    // A first delivery creates the entry at 0 and raises it to 1.
    ++deliveredCounts[itemId];
    LogUtil::Log("[HalvenorSDK]GiveItem: add item to player's package " + itemId);
}

void SdkMgr::ReportPurchaseSucceeded(const std::string& itemId) {
    ChannelMgr::Instance()->LogEventParam("IAP_succeed", itemId);
    auto message = std::make_shared<S2C_consume_IAP_item>();
    // The record is optional and starts out empty, so it must be created before its fields are
    // set; PurchaseLogCtrl rejects a message without one.
    message->data.emplace();
    message->data->productId = itemId;
    message->data->count = 1;
    message->data->status = 0;
    // Goes through the local dispatcher instead of the network, so listeners to the consume
    // message handle it like one from the server. Ownership of the message passes on here.
    WSNetMgr::Instance()->DispatchLocal(std::move(message));
}

// Reached both when the id is unknown and when the SDK reports a failed payment; the player sees
// the same notice in both cases.
void SdkMgr::ReportPurchaseFailed(const std::string& itemId) {
    ChannelMgr::Instance()->LogEventParam("IAP_err", itemId);
    AppFacade::PostChannelNotice(kPaymentFailedTips);
}

void SdkMgr::StartPayment(const std::string& skuId) {
    for (const ZanduSDKPaymentItemDetails& item : itemDetails) {
        // The first match wins and ends the search. The other overload takes over from here, so
        // the failure report below runs only when no entry matches, for instance before the item
        // details have arrived.
        if (item.itemID == skuId) return StartPayment(item);
    }
    LogUtil::LogErrorFormat("[HalvenorSDK]StartPayment: I don't have that id {0}", skuId);
    ReportPurchaseFailed(skuId);
}

void SdkMgr::StartPayment(const ZanduSDKPaymentItemDetails& item) {
    LogUtil::Log("[HalvenorSDK]发起支付接口 StartPayment: call startPayment with " + item.itemID);
    // The game's own order id is the local time in ticks. It is handed to the SDK and repeated in
    // the success log, which lets the two be matched.
    const std::string cpOrderID = LocalTicks();
    std::string player;
    // The player id is the invite code; it stays empty when the login model, its data or the code
    // is missing, and the payment still starts.
    if (LoginModel* login = LoginModel::Registered(); login != nullptr && login->loginData)
        player = login->loginData->invite_code.value_or(std::string());
    const ZanduSDKStartPaymentInfo info(item.itemID, cpOrderID, player, player, "world", "1");
    ZanduSDK::Instance().startPayment(
        info,
        ZanduFn<const ZanduSDKPaymentInfo&>::FromLambda([itemID = item.itemID, cpOrderID](const ZanduSDKPaymentInfo&) {
            // Nothing is granted here: the goods come by the unconsumed-items road.
            LogUtil::Log("[HalvenorSDK]StartPayment: payment have submit success " + itemID + " " + cpOrderID);
        }),
        ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&>::FromLambda(
            [](const ZanduSDKPaymentInfo& payment, const ZanduSDKError& error) {
                // The item id comes from the SDK's payment record here, not from the request.
                ReportPurchaseFailed(payment.itemID);
                LogUtil::LogErrorFormat("[HalvenorSDK]StartPayment: payment failed {0}", JsonUtil::ToJson(error));
            }));
}

// ---- Ads and events.

bool SdkMgr::HasInterstitial() {
    const bool ready = ZanduSDK::Instance().hasInterstitial(interstitialPlacement);
    LogUtil::Log(std::string("[HalvenorSDK]HasInterstitial: call hasInterstitial ") + (ready ? "True" : "False"));
    return ready;
}

void SdkMgr::ShowInterstitialAd() {
    LogUtil::Log("[HalvenorSDK]ShowInterstitialAd: call showInterstitialAd ");
    ZanduSDK::Instance().showInterstitialAd(interstitialPlacement);
}

bool SdkMgr::HasRewardedVideo() {
    const bool ready = ZanduSDK::Instance().hasRewardedVideo(rewardedPlacement);
    LogUtil::Log(std::string("[HalvenorSDK]HasRewardedVideo: call hasRewardedVideo ") + (ready ? "True" : "False"));
    return ready;
}

void SdkMgr::ShowRewardVideoAd() {
    LogUtil::Log("[HalvenorSDK]ShowRewardVideoAd: call showRewardVideoAd");
    ZanduSDK::Instance().showRewardVideoAd(rewardedPlacement);
}

void SdkMgr::SendCustomEvent(const std::string& key, const std::string& value) {
    LogUtil::Log("[HalvenorSDK]SendCustomEvent: call logCustomEvent key: " + key + " value: " + value);
    // The value travels as the single entry "value" of the event data, so each event carries one
    // text.
    ZanduSDK::Instance().logCustomEvent(key, ZanduEventData{{"value", value}});
}

// Restores the initial values of the static fields and empties every hook. Since inited becomes
// false, the next entry into the main scene starts the SDK again; listeners already handed to the
// SDK are not touched here.
void SdkMgr::ResetState() {
    gameContentVersion = kGameContentVersion;
    rewardedPlacement = "wheel";
    interstitialPlacement = "wheel";
    inited = false;
    itemDetails.clear();
    deliveredCounts.clear();
    OnInitSuccess = {};
    OnInitFailed = {};
    OnLoginSuccess = {};
    OnLoginFailed = {};
    OnLinkSuccess = {};
    OnLinkFailed = {};
    OnItemDetails = {};
    OnItemDetailsFailed = {};
    OnItemDelivered = {};
    OnAllPurchasedItems = {};
}

}  // namespace tovrane::channel
