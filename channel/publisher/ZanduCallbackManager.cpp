#include "channel/publisher/ZanduCallbackManager.h"

#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/JsonUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/native/NativeMessenger.h"

namespace tovrane::channel {

namespace {

using R = ZanduCallbackManager;
using Method = void (*)(R&, const std::string&);
struct AnswerMethod {
    const char* name;
    Method call;
};

#define TOVRANE_ZANDU_ANSWER(name) {#name, [](R& r, const std::string& t) { r.name(t); }}
constexpr AnswerMethod kAnswerMethods[] = {
    TOVRANE_ZANDU_ANSWER(sdkLog),
    TOVRANE_ZANDU_ANSWER(sdkInitSuccess),
    TOVRANE_ZANDU_ANSWER(sdkInitFailed),
    TOVRANE_ZANDU_ANSWER(sdkLoginSuccess),
    TOVRANE_ZANDU_ANSWER(sdkLoginFailed),
    TOVRANE_ZANDU_ANSWER(sdkLoginDeviceSuccess),
    TOVRANE_ZANDU_ANSWER(sdkLoginDeviceFailed),
    TOVRANE_ZANDU_ANSWER(sdkLinkGameCenterSuccess),
    TOVRANE_ZANDU_ANSWER(sdkLinkGameCenterSuccessFailed),
    TOVRANE_ZANDU_ANSWER(sdkLinkFacebookSuccess),
    TOVRANE_ZANDU_ANSWER(sdkLinkFacebookSuccessFailed),
    TOVRANE_ZANDU_ANSWER(sdkLinkWeChatSuccess),
    TOVRANE_ZANDU_ANSWER(sdkLinkWeChatSuccessFailed),
    TOVRANE_ZANDU_ANSWER(rewardedVideoDidAppear),
    TOVRANE_ZANDU_ANSWER(rewardedVideoDidFinishPlay),
    TOVRANE_ZANDU_ANSWER(rewardedVideoDidReceiveTap),
    TOVRANE_ZANDU_ANSWER(rewardedVideoDidDisappear),
    TOVRANE_ZANDU_ANSWER(rewardedVideoDidFailToPlay),
    TOVRANE_ZANDU_ANSWER(interstitialDidAppear),
    TOVRANE_ZANDU_ANSWER(interstitialDidReceiveTap),
    TOVRANE_ZANDU_ANSWER(interstitialDidDisappear),
    TOVRANE_ZANDU_ANSWER(onNativeAdDidShown),
    TOVRANE_ZANDU_ANSWER(onNativeAdDismissed),
    TOVRANE_ZANDU_ANSWER(onNativeAdClicked),
    TOVRANE_ZANDU_ANSWER(fetchPaymentItemDetailsSuccess),
    TOVRANE_ZANDU_ANSWER(fetchPaymentItemDetailsFailed),
    TOVRANE_ZANDU_ANSWER(fetchUnconsumedPurchasedItems),
    TOVRANE_ZANDU_ANSWER(fetchAllPurchasedItems),
    TOVRANE_ZANDU_ANSWER(unconsumedItemUpdated),
    TOVRANE_ZANDU_ANSWER(paymentProcessing),
    TOVRANE_ZANDU_ANSWER(paymentFailed),
    TOVRANE_ZANDU_ANSWER(subscriptionItemUpdated),
    TOVRANE_ZANDU_ANSWER(fetchAllPurchasedSubscriptionItems),
    TOVRANE_ZANDU_ANSWER(restoreSubscriptionSuccess),
    TOVRANE_ZANDU_ANSWER(restoreSubscriptionFailed),
    TOVRANE_ZANDU_ANSWER(inGameOnlineParams),
    TOVRANE_ZANDU_ANSWER(advertisingInGameOnlineParams),
    TOVRANE_ZANDU_ANSWER(aFInstallConversionData),
};
#undef TOVRANE_ZANDU_ANSWER

engine::Handle<ZanduCallbackManager> instance;

// The package's own lines go straight to the engine log.
void Info(std::string_view text) { engine::LogSink::Info(text); }

void Dropped(const char* method, std::string_view why) {
    engine::LogSink::Error(std::string("[ZanduCallbackManager]") + method + ": " + std::string(why) +
                           "; nothing delivered");
}

// Through the checked reader, which logs nothing: the one line of a drop is the receiver's own.
std::optional<JsonValue> ParseTree(const char* method, const std::string& text) {
    std::string error;
    auto tree = engine::ParseJson<JsonValue>(text, error, JsonUtil::kMaxDepth);
    if (!tree) Dropped(method, "the payload is not JSON (" + error + ")");
    return tree;
}

// A record whose member has the wrong kind is refused with the reader's line naming the member.
template <typename T>
std::optional<T> DecodeRecord(const char* method, const std::string& text) {
    auto tree = ParseTree(method, text);
    if (!tree) return std::nullopt;
    if (!tree->is_object()) {
        Dropped(method, "the payload is not a JSON object");
        return std::nullopt;
    }
    return JsonUtil::FromJsonObjectChecked<T>(*tree);
}

// An array of texts, each one record's JSON; an element that yields no record is skipped.
template <typename T>
std::optional<std::vector<T>> DecodeList(const char* method, const std::string& text) {
    auto tree = ParseTree(method, text);
    if (!tree) return std::nullopt;
    if (!tree->is_array()) {
        Dropped(method, "the payload is not a JSON array");
        return std::nullopt;
    }
    std::vector<T> items;
    for (const auto& element : *tree) {
        if (!element.is_string()) continue;
        if (auto item = JsonUtil::FromJsonChecked<T>(element.template get_ref<const std::string&>()))
            items.push_back(std::move(*item));
    }
    return items;
}

struct AdEvent {
    std::optional<std::string> entry;
    ZanduAdInfo info;
};

std::optional<AdEvent> DecodeAdEvent(const char* method, const std::string& text) {
    auto tree = ParseTree(method, text);
    if (!tree) return std::nullopt;
    if (!tree->is_object()) {
        Dropped(method, "the payload is not an ad event object");
        return std::nullopt;
    }
    auto entry = tree->find("gameEntry");
    auto info = tree->find("adInfo");
    if (entry == tree->end() || info == tree->end()) {
        Dropped(method, "the ad event lacks \"gameEntry\" or \"adInfo\"");
        return std::nullopt;
    }
    if (!info->is_object()) {
        Dropped(method, "\"adInfo\" is not an object");
        return std::nullopt;
    }
    auto adInfo = JsonUtil::FromJsonObjectChecked<ZanduAdInfo>(*info);
    if (!adInfo) return std::nullopt;
    AdEvent event{std::nullopt, std::move(*adInfo)};
    if (entry->is_string()) event.entry = entry->get<std::string>();
    return event;
}

// Members of any kind (the conversion data) are taken in their text form.
std::optional<ZanduParams> DecodeParams(const char* method, const std::string& text, bool anyValues) {
    auto tree = ParseTree(method, text);
    if (!tree) return std::nullopt;
    if (!tree->is_object()) {
        Dropped(method, "the payload is not a JSON object");
        return std::nullopt;
    }
    ZanduParams params;
    for (auto it = tree->begin(); it != tree->end(); ++it) {
        if (it->is_string()) {
            params[it.key()] = it->get<std::string>();
        } else if (!anyValues) {
            Dropped(method, "the member \"" + it.key() + "\" is not a text");
            return std::nullopt;
        } else if (it->is_boolean()) {
            params[it.key()] = it->get<bool>() ? "True" : "False";
        } else if (it->is_null()) {
            params[it.key()] = "";
        } else {
            params[it.key()] = JsonUtil::Dump(*it);
        }
    }
    return params;
}

std::string ParamsText(const ZanduParams& params) { return JsonUtil::ToJson(params); }

// A copy is called, so a function that replaces its own slot still runs whole.
template <typename Fn, typename... Args>
void Call(const Fn& slot, const Args&... args) {
    Fn fn = slot;
    if (fn) fn(args...);
}

void Error(const char* method, const std::string& text, const ZanduErrorFn& slot) {
    if (auto error = DecodeRecord<ZanduSDKError>(method, text)) Call(slot, *error);
}

void Login(const char* method, const std::string& text, const ZanduFn<const LoginSuccessResult&>& slot) {
    auto token = DecodeRecord<ZanduSdkAccessToken>(method, text);
    if (!token) return;
    // The payload carries the session token: only the account count and id are written.
    Info("sdkLogin:" + std::to_string(token->linkedAccount.accounts.size()));
    Info(token->accountID);
    Call(slot, LoginSuccessResult{std::move(*token)});
}

template <typename T>
void List(const char* method, const std::string& text, const ZanduFn<const std::vector<T>&>& slot) {
    if (auto items = DecodeList<T>(method, text)) Call(slot, *items);
}

template <typename Listener>
void Ad(const char* method, const std::string& text, const std::shared_ptr<Listener>& listener,
        void (Listener::*call)(const std::optional<std::string>&, const ZanduAdInfo&)) {
    if (!listener) return;
    if (auto event = DecodeAdEvent(method, text)) {
        auto held = listener;
        ((*held).*call)(event->entry, event->info);
    }
}

void NativeAd(const std::string& text, void (NativeAdListener::*call)(const std::string&)) {
    if (auto held = ZanduCallbackManager::nativeAdListener) ((*held).*call)(text);
}

void Params(const char* method, const std::string& text, bool anyValues, std::optional<ZanduParams>& cache,
            const ZanduParamsFn& slot) {
    auto params = DecodeParams(method, text, anyValues);
    if (!params || params->empty()) return;
    cache = std::move(*params);
    Call(slot, *cache);
}

void SetParamsListener(ZanduParamsFn listener, ZanduParamsFn& slot, const std::optional<ZanduParams>& cache,
                       const char* setLine, const char* callLine) {
    slot = std::move(listener);
    Info(setLine);
    if (!cache) return;
    Info(callLine + ParamsText(*cache));
    Call(slot, *cache);
}

}  // namespace

ZanduCallbackManager* ZanduCallbackManager::Instance() { return instance.Get(); }

std::size_t ZanduCallbackManager::AnswerMethodCount() { return std::size(kAnswerMethods); }

void ZanduCallbackManager::ResetState() {
    initSuccessDelegate = {};
    initFailedDelegate = {};
    loginSuccessDelegate = {};
    loginFailedDelegate = {};
    loginDeviceSuccessDelegate = {};
    loginDeviceFailedDelegate = {};
    linkWithGameCenterSuccessDelegate = {};
    linkWithGameCenterFailedDelegate = {};
    linkWithFacebookSuccessDelegate = {};
    linkWithFacebookFailedDelegate = {};
    linkWithWeChatSuccessDelegate = {};
    linkWithWeChatFailedDelegate = {};
    unconsumedItemUpdatedListenerDelegate = {};
    fetchPaymentItemDetailsSuccessDelegate = {};
    fetchPaymentItemDetailsFailedDelegate = {};
    fetchUnconsumedPurchasedItemSuccessDelegate = {};
    fetchUnconsumedPurchasedItemFailedDelegate = {};
    fetchAllPurchasedItemSuccessDelegate = {};
    fetchAllPurchasedItemFailedDelegate = {};
    paymentProcessingWithPaymentInfoDelegate = {};
    paymentFailedWithPaymentInfoDelegate = {};
    subscriptionItemUpdatedDelegate = {};
    restoreSubscriptionSuccessDelegate = {};
    restoreSubscriptionFailedDelegate = {};
    fetchAllPurchasedSubscriptionItemsSuccessDelegate = {};
    rewardedVideoListener.reset();
    interstitialAdListener.reset();
    nativeAdListener.reset();
    ingameParamsListener = {};
    ingameParams.reset();
    adIngameParamsListener = {};
    adIngameParams.reset();
    afDataListener = {};
    afData.reset();
}

void ZanduCallbackManager::Awake() {
    static const engine::RegisterReset reset("ZanduCallbackManager", &ZanduCallbackManager::ResetState);
    if (auto* live = Instance(); live && live != this) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    instance = this;
    if (!gameObject()->transform().parent()) engine::Object::DontDestroyOnLoad(gameObject());
    engine::Handle<ZanduCallbackManager> self(this);
    auto& messenger = native::NativeMessenger::Instance();
    for (const auto& method : kAnswerMethods) {
        messenger.Register(
            gameObject()->name(), method.name,
            [self, call = method.call](const std::string& text) {
                if (auto* receiver = self.Get()) call(*receiver, text);
            },
            this);
    }
    registered_ = true;
}

void ZanduCallbackManager::Update() {
    // Answers reach the game in the frame loop, on the main thread, whichever receiver runs first.
    native::NativeMessenger::Instance().Deliver();
}

void ZanduCallbackManager::OnDestroy() {
    if (registered_) native::NativeMessenger::Instance().UnregisterOwner(this);
    if (instance == engine::Handle<ZanduCallbackManager>(this)) instance.Reset();
}

void ZanduCallbackManager::setIngameParamsUpdatedListenerDelegate(ZanduParamsFn listener) {
    SetParamsListener(std::move(listener), ingameParamsListener, ingameParams, "set ingame params listener",
                      "call as the ingameParams is not null ");
}

void ZanduCallbackManager::setAdvertisingIngameParamsUpdatedListenerDelegate(ZanduParamsFn listener) {
    SetParamsListener(std::move(listener), adIngameParamsListener, adIngameParams, "set ad ingame params listener",
                      "call as the ad ingameParams is not null ");
}

void ZanduCallbackManager::setAFDataUpdatedListenerDelegate(ZanduParamsFn listener) {
    SetParamsListener(std::move(listener), afDataListener, afData, "set af data listener",
                      "call as the afData is not null ");
}

void ZanduCallbackManager::sdkLog(const std::string& text) { Info(text); }

void ZanduCallbackManager::sdkInitSuccess(const std::string&) { Call(initSuccessDelegate, InitSuccessResult{}); }

void ZanduCallbackManager::sdkInitFailed(const std::string& text) {
    auto error = DecodeRecord<ZanduSDKError>("sdkInitFailed", text);
    if (error) {
        Info("sdkInitFailed1: " + error->clientMessage.value_or(""));
        Info(error->clientMessage.value_or(""));
    } else {
        Info("sdkInitFailed2: error null");
    }
    if (!initFailedDelegate) {
        Info("sdkInitFailed4: callback null");
        return;
    }
    Info("sdkInitFailed3: will callback");
    // An init that failed is still reported when its error text is unreadable, or the caller
    // would wait for an answer that never comes.
    Call(initFailedDelegate, error.value_or(ZanduSDKError{}));
}

void ZanduCallbackManager::sdkLoginSuccess(const std::string& text) { Login("sdkLoginSuccess", text, loginSuccessDelegate); }
void ZanduCallbackManager::sdkLoginFailed(const std::string& text) { Error("sdkLoginFailed", text, loginFailedDelegate); }
void ZanduCallbackManager::sdkLoginDeviceSuccess(const std::string& text) {
    Login("sdkLoginDeviceSuccess", text, loginDeviceSuccessDelegate);
}
void ZanduCallbackManager::sdkLoginDeviceFailed(const std::string& text) {
    Error("sdkLoginDeviceFailed", text, loginDeviceFailedDelegate);
}

void ZanduCallbackManager::sdkLinkGameCenterSuccess(const std::string&) {
    Call(linkWithGameCenterSuccessDelegate, ZanduSDKLinkWithGameCenterResult{});
}
void ZanduCallbackManager::sdkLinkGameCenterSuccessFailed(const std::string& text) {
    Error("sdkLinkGameCenterSuccessFailed", text, linkWithGameCenterFailedDelegate);
}
void ZanduCallbackManager::sdkLinkFacebookSuccess(const std::string&) {
    Call(linkWithFacebookSuccessDelegate, ZanduSDKLinkWithFacebookResult{});
}
void ZanduCallbackManager::sdkLinkFacebookSuccessFailed(const std::string& text) {
    Error("sdkLinkFacebookSuccessFailed", text, linkWithFacebookFailedDelegate);
}
void ZanduCallbackManager::sdkLinkWeChatSuccess(const std::string&) {
    Call(linkWithWeChatSuccessDelegate, ZanduSDKLinkWithWeChatResult{});
}
void ZanduCallbackManager::sdkLinkWeChatSuccessFailed(const std::string& text) {
    Error("sdkLinkWeChatSuccessFailed", text, linkWithWeChatFailedDelegate);
}

void ZanduCallbackManager::rewardedVideoDidAppear(const std::string& text) {
    Ad("rewardedVideoDidAppear", text, rewardedVideoListener, &RewardedVideoListener::onRewardedVideoStarted);
}
void ZanduCallbackManager::rewardedVideoDidFinishPlay(const std::string& text) {
    Ad("rewardedVideoDidFinishPlay", text, rewardedVideoListener, &RewardedVideoListener::onRewardedVideoCompleted);
}
void ZanduCallbackManager::rewardedVideoDidReceiveTap(const std::string& text) {
    Ad("rewardedVideoDidReceiveTap", text, rewardedVideoListener, &RewardedVideoListener::onRewardedVideoClicked);
}
void ZanduCallbackManager::rewardedVideoDidDisappear(const std::string& text) {
    Ad("rewardedVideoDidDisappear", text, rewardedVideoListener, &RewardedVideoListener::onRewardedVideoClosed);
}
void ZanduCallbackManager::rewardedVideoDidFailToPlay(const std::string& text) {
    if (auto held = rewardedVideoListener) held->onRewardedVideoPlaybackError(text, 1, "error");
}

void ZanduCallbackManager::interstitialDidAppear(const std::string& text) {
    Ad("interstitialDidAppear", text, interstitialAdListener, &InterstitialAdListener::onInterstitialShown);
}
void ZanduCallbackManager::interstitialDidReceiveTap(const std::string& text) {
    Ad("interstitialDidReceiveTap", text, interstitialAdListener, &InterstitialAdListener::onInterstitialClicked);
}
void ZanduCallbackManager::interstitialDidDisappear(const std::string& text) {
    Ad("interstitialDidDisappear", text, interstitialAdListener, &InterstitialAdListener::onInterstitialDismissed);
}

void ZanduCallbackManager::onNativeAdDidShown(const std::string& text) { NativeAd(text, &NativeAdListener::onNativeAdDidShown); }
void ZanduCallbackManager::onNativeAdDismissed(const std::string& text) { NativeAd(text, &NativeAdListener::onNativeAdDismissed); }
void ZanduCallbackManager::onNativeAdClicked(const std::string& text) { NativeAd(text, &NativeAdListener::onNativeAdClicked); }

void ZanduCallbackManager::fetchPaymentItemDetailsSuccess(const std::string& text) {
    List("fetchPaymentItemDetailsSuccess", text, fetchPaymentItemDetailsSuccessDelegate);
}
void ZanduCallbackManager::fetchPaymentItemDetailsFailed(const std::string& text) {
    Error("fetchPaymentItemDetailsFailed", text, fetchPaymentItemDetailsFailedDelegate);
}
void ZanduCallbackManager::fetchUnconsumedPurchasedItems(const std::string& text) {
    List("fetchUnconsumedPurchasedItems", text, fetchUnconsumedPurchasedItemSuccessDelegate);
}
void ZanduCallbackManager::fetchAllPurchasedItems(const std::string& text) {
    List("fetchAllPurchasedItems", text, fetchAllPurchasedItemSuccessDelegate);
}
void ZanduCallbackManager::unconsumedItemUpdated(const std::string& text) {
    List("unconsumedItemUpdated", text, unconsumedItemUpdatedListenerDelegate);
}

void ZanduCallbackManager::paymentProcessing(const std::string& text) {
    if (auto info = DecodeRecord<ZanduSDKPaymentInfo>("paymentProcessing", text))
        Call(paymentProcessingWithPaymentInfoDelegate, *info);
}

void ZanduCallbackManager::paymentFailed(const std::string& text) {
    auto tree = ParseTree("paymentFailed", text);
    if (!tree) return;
    auto error = tree->is_object() ? tree->find("ZanduSDKError") : tree->end();
    auto info = tree->is_object() ? tree->find("paymentInfo") : tree->end();
    if (!tree->is_object() || error == tree->end() || info == tree->end() || !error->is_string() ||
        !info->is_string()) {
        Dropped("paymentFailed", "the payload lacks the texts \"ZanduSDKError\" and \"paymentInfo\"");
        return;
    }
    auto decodedError = DecodeRecord<ZanduSDKError>("paymentFailed", error->get<std::string>());
    auto decodedInfo = DecodeRecord<ZanduSDKPaymentInfo>("paymentFailed", info->get<std::string>());
    if (decodedError && decodedInfo) Call(paymentFailedWithPaymentInfoDelegate, *decodedInfo, *decodedError);
}

void ZanduCallbackManager::subscriptionItemUpdated(const std::string& text) {
    List("subscriptionItemUpdated", text, subscriptionItemUpdatedDelegate);
}
void ZanduCallbackManager::fetchAllPurchasedSubscriptionItems(const std::string& text) {
    List("fetchAllPurchasedSubscriptionItems", text, fetchAllPurchasedSubscriptionItemsSuccessDelegate);
}
void ZanduCallbackManager::restoreSubscriptionSuccess(const std::string&) { Call(restoreSubscriptionSuccessDelegate); }
void ZanduCallbackManager::restoreSubscriptionFailed(const std::string& text) {
    Error("restoreSubscriptionFailed", text, restoreSubscriptionFailedDelegate);
}

void ZanduCallbackManager::inGameOnlineParams(const std::string& text) {
    Params("inGameOnlineParams", text, false, ingameParams, ingameParamsListener);
}
void ZanduCallbackManager::advertisingInGameOnlineParams(const std::string& text) {
    Params("advertisingInGameOnlineParams", text, false, adIngameParams, adIngameParamsListener);
}
void ZanduCallbackManager::aFInstallConversionData(const std::string& text) {
    Params("aFInstallConversionData", text, true, afData, afDataListener);
}

}  // namespace tovrane::channel
