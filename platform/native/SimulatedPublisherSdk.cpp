#include "platform/native/SimulatedPublisherSdk.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/native/NativeMessenger.h"
#include "platform/native/NativeObjects.h"

namespace tovrane::native {

namespace {
using K = ArgKind;
using Json = nlohmann::ordered_json;

constexpr const char* kNotJson = "{not json";
constexpr std::int32_t kDeviceAccount = 1;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

const std::string& TextArg(const NativeArgs& args, std::size_t i) {
    static const std::string none;
    const auto* text = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return text ? *text : none;
}

Json TokenJson(const PublisherSdkState& s) {
    Json accounts = Json::array();
    for (std::int32_t type : s.linkedAccounts) accounts.push_back({{"accountType", type}});
    return {{"accountID", s.accountID},
            {"sessionToken", s.sessionToken},
            {"linkedAccount", {{"accounts", accounts}}},
            {"lastLoginTimestamp", std::to_string(s.nowMS / 1000)},
            {"currentNickName", s.nickName}};
}

Json PurchaseJson(const PublisherPurchase& p) {
    return {{"itemID", p.itemID},
            {"sdkOrderID", p.sdkOrderID},
            {"purchaseTimeMS", p.purchaseTimeMS},
            {"consumeTimeMS", p.consumeTimeMS},
            {"consumeState", p.consumed ? 1 : 0}};
}

Json SubscriptionJson(const PublisherSubscription& s) {
    return {{"itemID", s.itemID},
            {"sdkOrderID", s.sdkOrderID},
            {"validTimeMS", s.validTimeMS},
            {"invalidTimeMS", s.invalidTimeMS},
            {"state", s.state}};
}

Json DetailsJson(const PublisherCatalogueItem& item) {
    return {{"itemID", item.itemID},       {"displayName", item.displayName},       {"price", item.price},
            {"currency", item.currency},   {"formattedPrice", item.formattedPrice}, {"type", item.type}};
}

// A list payload is an array of texts, each one record's JSON.
template <typename Item, typename ToJson>
std::string ListJson(const std::vector<Item>& items, ToJson toJson) {
    Json list = Json::array();
    for (const auto& item : items) list.push_back(Dump(toJson(item)));
    return Dump(list);
}

std::string MapJson(const std::map<std::string, std::string>& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return Dump(object);
}
}  // namespace

struct detail::PublisherSdkImpl {
    mutable std::mutex mutex;
    PublisherSdkState state;
    std::vector<PublisherLoggedEvent> events;
    std::map<std::string, std::string> failures;
    std::set<std::string> omitted;
    std::set<std::string> duplicated;
    std::set<std::string> malformed;
    bool reversed = false;
    bool delayed = false;
    bool unconsumedListener = false;
    bool subscriptionListener = false;
    std::uint32_t nextOrder = 1;
    std::vector<NativeMessage> waiting;

    using Answers = std::vector<NativeMessage>;
    using Body = std::function<NativeAnswer(PublisherSdkImpl&, const NativeArgs&, Answers&)>;

    void Answer(Answers& out, const char* method, std::string payload) {
        out.push_back({SimulatedPublisherSdk::kReceiverObject, method, std::move(payload)});
    }

    std::vector<PublisherPurchase> Unconsumed() const {
        std::vector<PublisherPurchase> items;
        for (const auto& p : state.purchases)
            if (!p.consumed) items.push_back(p);
        return items;
    }

    // Scripted changes to what one call sends; under the lock.
    Answers Shape(Answers answers) {
        Answers shaped;
        for (auto& answer : answers) {
            if (omitted.contains(answer.methodName)) continue;
            if (malformed.contains(answer.methodName)) answer.text = kNotJson;
            shaped.push_back(answer);
            if (duplicated.contains(answer.methodName)) shaped.push_back(answer);
        }
        if (reversed) std::reverse(shaped.begin(), shaped.end());
        if (delayed) {
            waiting.insert(waiting.end(), shaped.begin(), shaped.end());
            shaped.clear();
        }
        return shaped;
    }

    static void Send(const Answers& answers) {
        for (const auto& a : answers) NativeMessenger::Instance().Send(a.objectName, a.methodName, a.text);
    }

    void Login(Answers& out, const char* success, const char* failure) {
        if (state.loginError) return Answer(out, failure, SimulatedPublisherSdk::ErrorJson(*state.loginError));
        state.loggedIn = true;
        if (std::find(state.linkedAccounts.begin(), state.linkedAccounts.end(), kDeviceAccount) ==
            state.linkedAccounts.end())
            state.linkedAccounts.insert(state.linkedAccounts.begin(), kDeviceAccount);
        Answer(out, success, Dump(TokenJson(state)));
    }

    void Link(Answers& out, std::int32_t accountType, const char* success, const char* failure) {
        if (state.linkError) return Answer(out, failure, SimulatedPublisherSdk::ErrorJson(*state.linkError));
        if (std::find(state.linkedAccounts.begin(), state.linkedAccounts.end(), accountType) ==
            state.linkedAccounts.end())
            state.linkedAccounts.push_back(accountType);
        Answer(out, success, "");
    }

    void StartPayment(const NativeArgs& args, Answers& out) {
        const std::string& itemID = TextArg(args, 0);
        auto item = std::find_if(state.catalogue.begin(), state.catalogue.end(),
                                 [&](const PublisherCatalogueItem& i) { return i.itemID == itemID; });
        Json info = {{"itemID", itemID},
                     {"cpOrderID", TextArg(args, 1)},
                     {"sdkOrderID", ""},
                     {"price", item == state.catalogue.end() ? 0 : item->price},
                     {"currency", item == state.catalogue.end() ? "" : item->currency},
                     {"characterName", TextArg(args, 2)},
                     {"characterID", TextArg(args, 3)},
                     {"serverName", TextArg(args, 4)},
                     {"serverID", TextArg(args, 5)}};
        if (item == state.catalogue.end() || state.paymentFails) {
            PublisherSdkError error{"ZanduSDK", 0, "", 2,
                                    item == state.catalogue.end() ? "unknown item" : "payment failed"};
            Json failed = {{"ZanduSDKError", SimulatedPublisherSdk::ErrorJson(error)}, {"paymentInfo", Dump(info)}};
            return Answer(out, "paymentFailed", Dump(failed));
        }
        const std::string order = "order-" + std::to_string(nextOrder++);
        info["sdkOrderID"] = order;
        Answer(out, "paymentProcessing", Dump(info));
        if (item->type == 2) {
            state.subscriptions.push_back({itemID, order, state.nowMS, state.nowMS + 7LL * 24 * 3600 * 1000, 1});
            if (subscriptionListener)
                Answer(out, "subscriptionItemUpdated", ListJson(state.subscriptions, SubscriptionJson));
            return;
        }
        state.purchases.push_back({itemID, order, state.nowMS, 0, false});
        if (unconsumedListener) Answer(out, "unconsumedItemUpdated", ListJson(Unconsumed(), PurchaseJson));
    }

    void LogEvent(const char* method, const NativeArgs& args) {
        PublisherLoggedEvent event{method, TextArg(args, 0), std::nullopt};
        if (const auto* map = args.size() > 1 ? std::get_if<ObjectRef>(&args[1]) : nullptr)
            event.data = NativeObjects::Instance().EntriesOf(*map);
        events.push_back(std::move(event));
    }

    static NativeAnswer None() { return NativeAnswer{}; }
};

namespace {
struct MethodRow {
    const char* name;
    Signature signature;
    detail::PublisherSdkImpl::Body body;
};
}  // namespace

namespace {
using Impl = detail::PublisherSdkImpl;
using Answers = Impl::Answers;

NativeAnswer Recorded(Impl& s, const char* method, const NativeArgs& args) {
    s.LogEvent(method, args);
    return NativeAnswer{};
}

const std::vector<MethodRow>& Rows() {
    static const std::vector<MethodRow> rows = {
        {"init", {K::Text},
         [](Impl& s, const NativeArgs&, Answers& out) {
             if (s.state.initError) {
                 s.Answer(out, "sdkInitFailed", SimulatedPublisherSdk::ErrorJson(*s.state.initError));
             } else {
                 s.Answer(out, "sdkInitSuccess", "");
                 if (!s.state.adIngameParams.empty())
                     s.Answer(out, "advertisingInGameOnlineParams", MapJson(s.state.adIngameParams));
             }
             return Impl::None();
         }},
        {"login", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Login(out, "sdkLoginSuccess", "sdkLoginFailed");
             return Impl::None();
         }},
        {"loginWithDevice", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Login(out, "sdkLoginDeviceSuccess", "sdkLoginDeviceFailed");
             return Impl::None();
         }},
        {"currentAccessToken", {}, [](Impl& s, const NativeArgs&, Answers&) {
             return s.state.loggedIn ? NativeAnswer(Dump(TokenJson(s.state))) : NativeAnswer{};
         }},
        {"linkGoogle", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Link(out, 3, "sdkLinkGameCenterSuccess", "sdkLinkGameCenterSuccessFailed");
             return Impl::None();
         }},
        {"linkFacebook", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Link(out, 4, "sdkLinkFacebookSuccess", "sdkLinkFacebookSuccessFailed");
             return Impl::None();
         }},
        {"linkWeChat", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Link(out, 5, "sdkLinkWeChatSuccess", "sdkLinkWeChatSuccessFailed");
             return Impl::None();
         }},
        {"setUnconsumedItemUpdatedListener", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.unconsumedListener = true;
             auto items = s.Unconsumed();
             if (!items.empty()) s.Answer(out, "unconsumedItemUpdated", ListJson(items, PurchaseJson));
             return Impl::None();
         }},
        {"fetchPaymentItemDetails", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             if (s.state.catalogueError)
                 s.Answer(out, "fetchPaymentItemDetailsFailed", SimulatedPublisherSdk::ErrorJson(*s.state.catalogueError));
             else
                 s.Answer(out, "fetchPaymentItemDetailsSuccess", ListJson(s.state.catalogue, DetailsJson));
             return Impl::None();
         }},
        {"fetchUnconsumedPurchasedItems", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Answer(out, "fetchUnconsumedPurchasedItems", ListJson(s.Unconsumed(), PurchaseJson));
             return Impl::None();
         }},
        {"fetchAllPurchasedItems", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Answer(out, "fetchAllPurchasedItems", ListJson(s.state.purchases, PurchaseJson));
             return Impl::None();
         }},
        {"consumePurchase", {K::Text}, [](Impl& s, const NativeArgs& args, Answers&) {
             for (auto& p : s.state.purchases)
                 if (p.sdkOrderID == TextArg(args, 0) && !p.consumed) {
                     p.consumed = true;
                     p.consumeTimeMS = s.state.nowMS;
                 }
             return Impl::None();
         }},
        {"startPayment", {K::Text, K::Text, K::Text, K::Text, K::Text, K::Text},
         [](Impl& s, const NativeArgs& args, Answers& out) {
             s.StartPayment(args, out);
             return Impl::None();
         }},
        {"setSubscriptionIntemUpdatedlistener", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.subscriptionListener = true;
             if (!s.state.subscriptions.empty())
                 s.Answer(out, "subscriptionItemUpdated", ListJson(s.state.subscriptions, SubscriptionJson));
             return Impl::None();
         }},
        {"restoreSubscription", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             if (s.state.restoreError)
                 s.Answer(out, "restoreSubscriptionFailed", SimulatedPublisherSdk::ErrorJson(*s.state.restoreError));
             else
                 s.Answer(out, "restoreSubscriptionSuccess", "");
             return Impl::None();
         }},
        {"fetchAllPurchasedSubscriptionItems", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Answer(out, "fetchAllPurchasedSubscriptionItems", ListJson(s.state.subscriptions, SubscriptionJson));
             return Impl::None();
         }},
        {"hasRewardedVideo", {K::Text}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.videoReady); }},
        {"showVideoAd", {K::Text}, [](Impl& s, const NativeArgs& args, Answers& out) {
             const std::string& entry = TextArg(args, 0);
             if (!s.state.videoReady) {
                 s.Answer(out, "rewardedVideoDidFailToPlay", entry);
                 return Impl::None();
             }
             s.Answer(out, "rewardedVideoDidAppear", SimulatedPublisherSdk::AdEventJson(entry));
             if (s.state.videoWatchedToEnd)
                 s.Answer(out, "rewardedVideoDidFinishPlay", SimulatedPublisherSdk::AdEventJson(entry));
             s.Answer(out, "rewardedVideoDidDisappear", SimulatedPublisherSdk::AdEventJson(entry));
             return Impl::None();
         }},
        {"hasInterstitial", {K::Text}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.interstitialReady); }},
        {"showInterstitialAd", {K::Text}, [](Impl& s, const NativeArgs& args, Answers& out) {
             if (!s.state.interstitialReady) return Impl::None();
             const std::string event = SimulatedPublisherSdk::AdEventJson(TextArg(args, 0));
             s.Answer(out, "interstitialDidAppear", event);
             if (s.state.interstitialTapped) s.Answer(out, "interstitialDidReceiveTap", event);
             s.Answer(out, "interstitialDidDisappear", event);
             return Impl::None();
         }},
        {"showBanner", {K::Int32}, [](Impl& s, const NativeArgs& args, Answers&) {
             s.state.bannerShown = true;
             s.state.bannerPosition = std::get<std::int32_t>(args[0]);
             return Impl::None();
         }},
        {"dismissBanner", {}, [](Impl& s, const NativeArgs&, Answers&) {
             s.state.bannerShown = false;
             return Impl::None();
         }},
        {"hasNativeAd", {K::Text}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.nativeAdReady); }},
        {"showNativeAdFixed", {K::Text, K::Int32, K::Float}, [](Impl& s, const NativeArgs& args, Answers& out) {
             if (s.state.nativeAdReady) s.Answer(out, "onNativeAdDidShown", TextArg(args, 0));
             return Impl::None();
         }},
        {"closeNativeAd", {K::Text}, [](Impl& s, const NativeArgs& args, Answers& out) {
             s.Answer(out, "onNativeAdDismissed", TextArg(args, 0));
             return Impl::None();
         }},
        {"logPlayerInfo", {K::Text, K::Text, K::Int32, K::Text, K::Text},
         [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logPlayerInfo", args); }},
        {"logCustomEvent", {K::Text, K::Object},
         [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logCustomEvent", args); }},
        {"logCustomAFEvent", {K::Text, K::Object},
         [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logCustomAFEvent", args); }},
        {"logStartLevel", {K::Text}, [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logStartLevel", args); }},
        {"logFinishLevel", {K::Text}, [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logFinishLevel", args); }},
        {"logUnlockLevel", {K::Text}, [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logUnlockLevel", args); }},
        {"logSkipLevel", {K::Text}, [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logSkipLevel", args); }},
        {"logSkinUsed", {K::Text}, [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logSkinUsed", args); }},
        {"logAdEntrancePresent", {K::Text},
         [](Impl& s, const NativeArgs& args, Answers&) { return Recorded(s, "logAdEntrancePresent", args); }},
        {"getInGameOnlineParams", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Answer(out, "inGameOnlineParams", MapJson(s.state.ingameParams));
             return Impl::None();
         }},
        {"getAFInstallConversionData", {}, [](Impl& s, const NativeArgs&, Answers& out) {
             s.Answer(out, "aFInstallConversionData", MapJson(s.state.afData));
             return Impl::None();
         }},
        {"openJoinChatGroup", {}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.chatGroupOpens); }},
        {"openRatingView", {}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.ratingViewOpens); }},
        {"addLocalNotification", {K::Text, K::Text, K::Text, K::Text, K::Text}, [](Impl& s, const NativeArgs& args, Answers&) {
             s.LogEvent("addLocalNotification", args);
             return NativeAnswer(true);
         }},
        {"getAppDistributor", {}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.appDistributor); }},
        {"getPuid", {}, [](Impl& s, const NativeArgs&, Answers&) { return NativeAnswer(s.state.puid); }},
    };
    return rows;
}
}  // namespace

SimulatedPublisherSdk::SimulatedPublisherSdk() : impl_(std::make_shared<detail::PublisherSdkImpl>()) {
    std::weak_ptr<detail::PublisherSdkImpl> weak = impl_;
    for (const MethodRow& row : Rows()) {
        const std::string method = row.name;
        NativeBridge::Instance().Define(kPluginClass, method, row.signature, [weak, method, &row](const NativeArgs& args) {
            auto impl = weak.lock();
            if (!impl) throw NativeError("the publisher SDK is gone");
            Answers answers;
            NativeAnswer answer;
            {
                std::lock_guard lock(impl->mutex);
                if (auto failure = impl->failures.find(method); failure != impl->failures.end())
                    throw NativeError(failure->second);
                answer = row.body(*impl, args, answers);
                answers = impl->Shape(std::move(answers));
            }
            Impl::Send(answers);
            return answer;
        });
    }
}

SimulatedPublisherSdk::~SimulatedPublisherSdk() {
    for (const MethodRow& row : Rows()) NativeBridge::Instance().Undefine(kPluginClass, row.name);
}

PublisherSdkState& SimulatedPublisherSdk::State() { return impl_->state; }

std::vector<PublisherLoggedEvent> SimulatedPublisherSdk::LoggedEvents() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->events;
}

const std::vector<std::string>& SimulatedPublisherSdk::Methods() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const MethodRow& row : Rows()) out.push_back(row.name);
        return out;
    }();
    return names;
}

void SimulatedPublisherSdk::Fail(const std::string& method, const std::string& text) {
    std::lock_guard lock(impl_->mutex);
    impl_->failures[method] = text;
}

void SimulatedPublisherSdk::Omit(const std::string& answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->omitted.insert(answer);
}

void SimulatedPublisherSdk::Duplicate(const std::string& answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->duplicated.insert(answer);
}

void SimulatedPublisherSdk::Malform(const std::string& answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->malformed.insert(answer);
}

void SimulatedPublisherSdk::SetReversed(bool reversed) {
    std::lock_guard lock(impl_->mutex);
    impl_->reversed = reversed;
}

void SimulatedPublisherSdk::SetDelayed(bool delayed) {
    std::lock_guard lock(impl_->mutex);
    impl_->delayed = delayed;
}

std::size_t SimulatedPublisherSdk::Flush() {
    Answers answers;
    {
        std::lock_guard lock(impl_->mutex);
        answers.swap(impl_->waiting);
    }
    Impl::Send(answers);
    return answers.size();
}

std::string SimulatedPublisherSdk::ErrorJson(const PublisherSdkError& error) {
    return Dump(Json{{"errorDomain", error.errorDomain},
                     {"domainCode", error.domainCode},
                     {"domainMessage", error.domainMessage},
                     {"clientCode", error.clientCode},
                     {"clientMessage", error.clientMessage},
                     {"exception", ""}});
}

std::string SimulatedPublisherSdk::AdEventJson(const std::string& entry) {
    return Dump(Json{{"gameEntry", entry},
                     {"adInfo", {{"networkType", "simulated"}, {"adUnitId", "unit-" + entry}, {"placementId", entry}}}});
}

}  // namespace tovrane::native
