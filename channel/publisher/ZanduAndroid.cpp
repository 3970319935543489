#include "channel/publisher/ZanduAndroid.h"

#include <charconv>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "channel/publisher/ZanduCallbackManager.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/native/NativeObjects.h"

namespace tovrane::channel {

namespace {
using native::LocalRef;
using native::NativeObjects;
using R = ZanduCallbackManager;

// The plug-in's lines go straight to the engine log.
void Log(std::string_view text) { engine::LogSink::Info(text); }

void Failed(const char* operation, std::string_view why) {
    engine::LogSink::Error(std::string("[ZanduAndroid]") + operation + " failed: " + std::string(why));
}

// One native call with the plug-in class open. The handle, and every reference the body holds,
// is released however the body ends; a failure is logged and answers the result type's empty value.
template <typename Result, typename Body>
Result WithPlugin(const char* operation, Body&& body) {
    try {
        LocalRef plugin(NativeObjects::Instance().FindClass(ZanduAndroid::kPluginClass));
        return body(plugin.get());
    } catch (const std::exception& e) {
        Failed(operation, e.what());
    } catch (...) {
        Failed(operation, "unknown native failure");
    }
    if constexpr (!std::is_void_v<Result>) return Result{};
}

template <typename Result = void, typename... Args>
Result Call(const char* operation, const char* method, const Args&... args) {
    return WithPlugin<Result>(operation, [&](native::ObjectRef plugin) {
        return NativeObjects::Instance().CallStatic<Result>(plugin, method, args...);
    });
}

std::string DoubleText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

native::ObjectRef ToJavaValue(const std::string& value) { return NativeObjects::Instance().NewString(value); }

native::ObjectRef ToJavaValue(const ZanduEventValue& value) {
    auto& objects = NativeObjects::Instance();
    if (const auto* text = std::get_if<std::string>(&value)) return objects.NewString(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return objects.NewObject(NativeObjects::kLong, std::to_string(*number));
    if (const auto* real = std::get_if<double>(&value)) return objects.NewObject(NativeObjects::kDouble, DoubleText(*real));
    return objects.NewObject(NativeObjects::kBoolean, std::get<bool>(value) ? "true" : "false");
}

// A native "java.util.HashMap" of the entries, in the map's order; each key and value made for
// "put" is released as soon as the map holds it.
template <typename Map>
LocalRef ToJavaMap(const Map& map) {
    auto& objects = NativeObjects::Instance();
    LocalRef hashMap(objects.NewObject(NativeObjects::kHashMap));
    const auto put = objects.GetMethodID(hashMap.get(), "put", NativeObjects::kPutSignature);
    for (const auto& [key, value] : map) {
        LocalRef nativeKey(objects.NewString(key));
        LocalRef nativeValue(ToJavaValue(value));
        LocalRef previous(objects.CallObjectMethod(hashMap.get(), put, nativeKey.get(), nativeValue.get()));
    }
    return hashMap;
}

template <typename Map>
void LogEventWithMap(const char* operation, const std::string& name, const std::optional<Map>& data) {
    const std::string method = operation;
    WithPlugin<void>(operation, [&](native::ObjectRef plugin) {
        LocalRef map;
        if (!data) {
            Log("static " + method + " data is null");
            map = LocalRef(NativeObjects::Instance().NewObject(NativeObjects::kHashMap));
        } else {
            Log("static " + method + " data not null");
            map = ToJavaMap(*data);
        }
        NativeObjects::Instance().CallStatic(plugin, operation, name, map.get());
    });
}

std::uint64_t classInitEngine = 0;

void ClassInit() {
    Log("static ZanduAndroid");
    ZanduSDKBase::InitCallbackManager();
    Log("static ZanduAndroid success");
}
}  // namespace

void ZanduSDKBase::InitCallbackManager() {
    Log("InitCallbackManager");
    Log(std::string("PluginSDK-version-") + pluginVersion);
    auto* root = engine::GameObject::Create(ZanduCallbackManager::kObjectName);
    auto* receiver = root->AddComponent<ZanduCallbackManager>();
    if (receiver != ZanduCallbackManager::Instance())
        engine::LogSink::Warning(
            "[ZanduAndroid]Another ZanduCallbackManager already exists; remove the extra ZanduCallbackManager from "
            "the scene");
}

void ZanduAndroid::EnsureClassInit() {
    auto* engine = engine::Engine::Current();
    if (!engine) return;
    if (classInitEngine == engine->serial() && ZanduCallbackManager::Instance()) return;
    classInitEngine = engine->serial();
    ClassInit();
}

ZanduAndroid::ZanduAndroid() = default;

namespace {
// Both forms of init; the version is a text, or the null reference when there is none.
template <typename Version>
void Init(const char* line, const Version& version, ZanduFn<const InitSuccessResult&> success, ZanduErrorFn failure) {
    Log(line);
    R::initSuccessDelegate = std::move(success);
    R::initFailedDelegate = std::move(failure);
    Log("static ZanduAndroid _init -1");
    WithPlugin<void>("init", [&](native::ObjectRef plugin) {
        Log("static ZanduAndroid _init -2");
        NativeObjects::Instance().CallStatic(plugin, "init", version);
        Log("static ZanduAndroid _init -3");
    });
}
}  // namespace

void ZanduAndroid::init(ZanduFn<const InitSuccessResult&> success, ZanduErrorFn failure) {
    Init("static ZanduAndroid init", native::ObjectRef{}, std::move(success), std::move(failure));
}

void ZanduAndroid::init(const std::string& gameContentVersion, ZanduFn<const InitSuccessResult&> success,
                        ZanduErrorFn failure) {
    Init("static ZanduAndroid init with gameContentVersion", gameContentVersion, std::move(success), std::move(failure));
}

void ZanduAndroid::login(ZanduFn<const LoginSuccessResult&> success, ZanduErrorFn failure) {
    R::loginSuccessDelegate = std::move(success);
    R::loginFailedDelegate = std::move(failure);
    Call("login", "login");
}

void ZanduAndroid::loginWithDevice(ZanduFn<const LoginSuccessResult&> success, ZanduErrorFn failure) {
    R::loginDeviceSuccessDelegate = std::move(success);
    R::loginDeviceFailedDelegate = std::move(failure);
    Call("loginWithDevice", "loginWithDevice");
}

ZanduSdkAccessToken ZanduAndroid::currentAccessToken() {
    // The text carries the session token, so it is never written to the log.
    const std::string text = Call<std::string>("currentAccessToken", "currentAccessToken");
    if (text.empty()) return {};
    return JsonUtil::FromJsonChecked<ZanduSdkAccessToken>(text).value_or(ZanduSdkAccessToken{});
}

void ZanduAndroid::linkWithGameCenter(ZanduFn<const ZanduSDKLinkWithGameCenterResult&> success, ZanduErrorFn failure) {
    R::linkWithGameCenterSuccessDelegate = std::move(success);
    R::linkWithGameCenterFailedDelegate = std::move(failure);
    Call("linkWithGameCenter", "linkGoogle");
}

void ZanduAndroid::linkWithFacebook(ZanduFn<const ZanduSDKLinkWithFacebookResult&> success, ZanduErrorFn failure) {
    R::linkWithFacebookSuccessDelegate = std::move(success);
    R::linkWithFacebookFailedDelegate = std::move(failure);
    Call("linkWithFacebook", "linkFacebook");
}

void ZanduAndroid::linkWithWeChat(ZanduFn<const ZanduSDKLinkWithWeChatResult&> success, ZanduErrorFn failure) {
    R::linkWithWeChatSuccessDelegate = std::move(success);
    R::linkWithWeChatFailedDelegate = std::move(failure);
    Call("linkWithWeChat", "linkWeChat");
}

void ZanduAndroid::setUnconsumedItemUpdatedListener(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> listener) {
    R::unconsumedItemUpdatedListenerDelegate = std::move(listener);
    Call("setUnconsumedItemUpdatedListener", "setUnconsumedItemUpdatedListener");
}

void ZanduAndroid::fetchPaymentItemDetails(ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&> success,
                                           ZanduErrorFn failure) {
    R::fetchPaymentItemDetailsFailedDelegate = std::move(failure);
    R::fetchPaymentItemDetailsSuccessDelegate = std::move(success);
    Call("fetchPaymentItemDetails", "fetchPaymentItemDetails");
}

void ZanduAndroid::fetchUnconsumedPurchasedItems(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> success,
                                                 ZanduErrorFn failure) {
    R::fetchUnconsumedPurchasedItemSuccessDelegate = std::move(success);
    R::fetchUnconsumedPurchasedItemFailedDelegate = std::move(failure);
    Call("fetchUnconsumedPurchasedItems", "fetchUnconsumedPurchasedItems");
}

void ZanduAndroid::fetchAllPurchasedItems(ZanduFn<const std::vector<ZanduSDKPurchasedItem>&> success,
                                          ZanduErrorFn failure) {
    R::fetchAllPurchasedItemSuccessDelegate = std::move(success);
    R::fetchAllPurchasedItemFailedDelegate = std::move(failure);
    Call("fetchAllPurchasedItems", "fetchAllPurchasedItems");
}

void ZanduAndroid::consumePurchase(const std::string& sdkOrderID) { Call("consumePurchase", "consumePurchase", sdkOrderID); }

void ZanduAndroid::startPayment(const ZanduSDKStartPaymentInfo& info, ZanduFn<const ZanduSDKPaymentInfo&> processing,
                                ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&> failure) {
    R::paymentProcessingWithPaymentInfoDelegate = std::move(processing);
    R::paymentFailedWithPaymentInfoDelegate = std::move(failure);
    Call("startPayment", "startPayment", info.itemID, info.cpOrderID, info.characterName, info.characterID,
         info.serverName, info.serverID);
}

void ZanduAndroid::setSubscriptionItemUpdatedListener(ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> listener) {
    R::subscriptionItemUpdatedDelegate = std::move(listener);
    Call("setSubscriptionItemUpdatedListener", "setSubscriptionIntemUpdatedlistener");
}

void ZanduAndroid::restoreSubscription(ZanduFn<> success, ZanduErrorFn failure) {
    R::restoreSubscriptionSuccessDelegate = std::move(success);
    R::restoreSubscriptionFailedDelegate = std::move(failure);
    Call("restoreSubscription", "restoreSubscription");
}

void ZanduAndroid::fetchAllPurchasedSubscriptionItems(ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&> success) {
    R::fetchAllPurchasedSubscriptionItemsSuccessDelegate = std::move(success);
    Call("fetchAllPurchasedSubscriptionItems", "fetchAllPurchasedSubscriptionItems");
}

void ZanduAndroid::setRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) {
    R::rewardedVideoListener = std::move(listener);
}

bool ZanduAndroid::hasRewardedVideo(const std::string& placement) {
    return Call<bool>("hasRewardedVideo", "hasRewardedVideo", placement);
}

void ZanduAndroid::showRewardVideoAd(const std::string& placement) { Call("showRewardVideoAd", "showVideoAd", placement); }

void ZanduAndroid::setInterstitialAdListener(std::shared_ptr<InterstitialAdListener> listener) {
    R::interstitialAdListener = std::move(listener);
}

bool ZanduAndroid::hasInterstitial(const std::string& placement) {
    return Call<bool>("hasInterstitial", "hasInterstitial", placement);
}

void ZanduAndroid::showInterstitialAd(const std::string& placement) {
    Call("showInterstitialAd", "showInterstitialAd", placement);
}

void ZanduAndroid::showBanner(ZanduBannerPosition position) {
    Call("showBanner", "showBanner", static_cast<std::int32_t>(position));
}

void ZanduAndroid::dismissBanner() { Call("dismissBanner", "dismissBanner"); }

void ZanduAndroid::setNativeAdListener(std::shared_ptr<NativeAdListener> listener) {
    R::nativeAdListener = std::move(listener);
}

bool ZanduAndroid::hasNativeAd(const std::string& placement) { return Call<bool>("hasNativeAd", "hasNativeAd", placement); }

void ZanduAndroid::showNativeAdFixed(const std::string& placement, ZanduNativeAdPosition position, float value) {
    Call("showNativeAdFixed", "showNativeAdFixed", placement, static_cast<std::int32_t>(position), value);
}

void ZanduAndroid::closeNativeAd(const std::string& placement) { Call("closeNativeAd", "closeNativeAd", placement); }

void ZanduAndroid::logPlayerInfo(const std::string& a, const std::string& b, std::int32_t c, const std::string& d,
                                 const std::string& e) {
    Call("logPlayerInfo", "logPlayerInfo", a, b, c, d, e);
}

void ZanduAndroid::logCustomEvent(const std::string& name, const std::optional<ZanduEventData>& data) {
    LogEventWithMap("logCustomEvent", name, data);
}

void ZanduAndroid::logCustomAFEvent(const std::string& name, const std::optional<ZanduAFEventData>& data) {
    LogEventWithMap("logCustomAFEvent", name, data);
}

void ZanduAndroid::logStartLevel(const std::string& level) { Call("logStartLevel", "logStartLevel", level); }
void ZanduAndroid::logFinishLevel(const std::string& level) { Call("logFinishLevel", "logFinishLevel", level); }
void ZanduAndroid::logUnlockLevel(const std::string& level) { Call("logUnlockLevel", "logUnlockLevel", level); }
void ZanduAndroid::logSkipLevel(const std::string& level) { Call("logSkipLevel", "logSkipLevel", level); }
void ZanduAndroid::logSkinUsed(const std::string& skin) { Call("logSkinUsed", "logSkinUsed", skin); }
void ZanduAndroid::logAdEntrancePresent(const std::string& entrance) {
    Call("logAdEntrancePresent", "logAdEntrancePresent", entrance);
}

void ZanduAndroid::logEvent(const std::string& name) { logCustomEvent(name, std::nullopt); }

void ZanduAndroid::getInGameOnlineParams(ZanduParamsFn listener) {
    R::setIngameParamsUpdatedListenerDelegate(std::move(listener));
    Call("getInGameOnlineParams", "getInGameOnlineParams");
}

void ZanduAndroid::setAdvertisingInGameParamsListener(ZanduParamsFn listener) {
    R::setAdvertisingIngameParamsUpdatedListenerDelegate(std::move(listener));
}

void ZanduAndroid::getAFInstallConversionData(ZanduParamsFn listener) {
    R::setAFDataUpdatedListenerDelegate(std::move(listener));
    Call("getAFInstallConversionData", "getAFInstallConversionData");
}

bool ZanduAndroid::openJoinChatGroup() { return Call<bool>("openJoinChatGroup", "openJoinChatGroup"); }
bool ZanduAndroid::openRatingView() { return Call<bool>("openRatingView", "openRatingView"); }

bool ZanduAndroid::addLocalNotification(const ZanduSDKLocalMsg& message) {
    return Call<bool>("addLocalNotification", "addLocalNotification", message.title, message.content, message.date,
                      message.hour, message.min);
}

std::string ZanduAndroid::getAppDistributor() { return Call<std::string>("getAppDistributor", "getAppDistributor"); }
std::string ZanduAndroid::getPuid() { return Call<std::string>("getPuid", "getPuid"); }

}  // namespace tovrane::channel
