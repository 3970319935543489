/*
 * Fills the delegate and listener slots of ZanduCallbackManager with functions that append one
 * line each to the fixture's calls. Small factories build the functions for callbacks of the same
 * shape, so such slots differ by their leading word alone. The slots belong to the class and not
 * to an object, so assigning them replaces what was stored before. Lists and maps are flattened by
 * the helpers at the top.
 */
#include "tests/channel/publisher/PublisherFixture.h"

namespace tovrane::channel::test {

namespace {
// Each item brings its own leading space, so an empty list adds nothing and callers need no
// separator: items a and b after unconsumed give "unconsumed a b", and an empty list gives plain
// "unconsumed".
template <typename T, typename Describe>
std::string Join(const std::vector<T>& items, Describe describe) {
    std::string text;
    for (const auto& item : items) text += " " + describe(item);
    return text;
}

// Follows the same leading-space rule with key=value pairs in the container's own order, as in "af
// a=1 b=2".
std::string Params(const ZanduParams& params) {
    std::string text;
    for (const auto& [key, value] : params) text += " " + key + "=" + value;
    return text;
}

// The state is printed as its enum number, so reordering the enum's values would change the
// expected lines.
std::string Purchased(const ZanduSDKPurchasedItem& i) {
    return i.itemID + ":" + i.sdkOrderID + ":" + std::to_string(static_cast<int>(i.consumeState));
}

std::string Subscription(const ZanduSDKSubscriptionItem& i) {
    return i.itemID + ":" + i.sdkOrderID + ":" + std::to_string(static_cast<int>(i.state));
}
}  // namespace

void PublisherFixture::RecordEverything() {
    using R = ZanduCallbackManager;
    // The functions stay stored after this method returns, so they copy this pointer; a reference
    // to the local itself would dangle. The vector it points to must outlive the last call of a
    // stored function. The copied what pointers are string literals, which live for the whole
    // program.
    auto* c = &calls;
    auto error = [c](const char* what) {
        return ZanduErrorFn::FromLambda([c, what](const ZanduSDKError& e) { c->push_back(std::string(what) + " " + e.ToString()); });
    };
    auto login = [c](const char* what) {
        return ZanduFn<const LoginSuccessResult&>::FromLambda([c, what](const LoginSuccessResult& r) {
            c->push_back(std::string(what) + " " + r.accessToken.accountID + " " + r.accessToken.sessionToken + " " +
                         std::to_string(r.accessToken.linkedAccount.accounts.size()));
        });
    };
    auto purchased = [c](const char* what) {
        return ZanduFn<const std::vector<ZanduSDKPurchasedItem>&>::FromLambda(
            [c, what](const std::vector<ZanduSDKPurchasedItem>& items) { c->push_back(what + Join(items, Purchased)); });
    };
    auto subscriptions = [c](const char* what) {
        return ZanduFn<const std::vector<ZanduSDKSubscriptionItem>&>::FromLambda(
            [c, what](const std::vector<ZanduSDKSubscriptionItem>& items) { c->push_back(what + Join(items, Subscription)); });
    };
    auto params = [c](const char* what) {
        return ZanduParamsFn::FromLambda([c, what](const ZanduParams& p) { c->push_back(what + Params(p)); });
    };
    // The result is dropped here and in the link callbacks below; the line proves just that the
    // message arrived.
    R::initSuccessDelegate = ZanduFn<const InitSuccessResult&>::FromLambda([c](const InitSuccessResult&) { c->push_back("initSuccess"); });
    R::initFailedDelegate = error("initFailed");
    R::loginSuccessDelegate = login("login");
    R::loginFailedDelegate = error("loginFailed");
    R::loginDeviceSuccessDelegate = login("loginDevice");
    R::loginDeviceFailedDelegate = error("loginDeviceFailed");
    R::linkWithGameCenterSuccessDelegate = ZanduFn<const ZanduSDKLinkWithGameCenterResult&>::FromLambda(
        [c](const ZanduSDKLinkWithGameCenterResult&) { c->push_back("linkGameCenter"); });
    R::linkWithGameCenterFailedDelegate = error("linkGameCenterFailed");
    R::linkWithFacebookSuccessDelegate = ZanduFn<const ZanduSDKLinkWithFacebookResult&>::FromLambda(
        [c](const ZanduSDKLinkWithFacebookResult&) { c->push_back("linkFacebook"); });
    R::linkWithFacebookFailedDelegate = error("linkFacebookFailed");
    R::linkWithWeChatSuccessDelegate = ZanduFn<const ZanduSDKLinkWithWeChatResult&>::FromLambda(
        [c](const ZanduSDKLinkWithWeChatResult&) { c->push_back("linkWeChat"); });
    R::linkWithWeChatFailedDelegate = error("linkWeChatFailed");
    R::unconsumedItemUpdatedListenerDelegate = purchased("unconsumedUpdated");
    R::fetchPaymentItemDetailsSuccessDelegate = ZanduFn<const std::vector<ZanduSDKPaymentItemDetails>&>::FromLambda(
        [c](const std::vector<ZanduSDKPaymentItemDetails>& items) {
            // Gives the raw integer price next to the formatted one, as in "coins:99:$0.99:2", so
            // a mix-up of the two shows.
            c->push_back("details" + Join(items, [](const ZanduSDKPaymentItemDetails& d) {
                             return d.itemID + ":" + std::to_string(d.price) + ":" + d.formattedPrice + ":" +
                                    std::to_string(static_cast<int>(d.type));
                         }));
        });
    R::fetchPaymentItemDetailsFailedDelegate = error("detailsFailed");
    R::fetchUnconsumedPurchasedItemSuccessDelegate = purchased("unconsumed");
    R::fetchUnconsumedPurchasedItemFailedDelegate = error("unconsumedFailed");
    R::fetchAllPurchasedItemSuccessDelegate = purchased("allPurchased");
    R::fetchAllPurchasedItemFailedDelegate = error("allPurchasedFailed");
    R::paymentProcessingWithPaymentInfoDelegate = ZanduFn<const ZanduSDKPaymentInfo&>::FromLambda(
        [c](const ZanduSDKPaymentInfo& i) { c->push_back("processing " + i.itemID + " " + i.sdkOrderID + " " + std::to_string(i.price)); });
    R::paymentFailedWithPaymentInfoDelegate = ZanduFn<const ZanduSDKPaymentInfo&, const ZanduSDKError&>::FromLambda(
        [c](const ZanduSDKPaymentInfo& i, const ZanduSDKError& e) { c->push_back("paymentFailed " + i.itemID + " " + e.ToString()); });
    R::subscriptionItemUpdatedDelegate = subscriptions("subscriptionsUpdated");
    R::restoreSubscriptionSuccessDelegate = ZanduFn<>::FromLambda([c] { c->push_back("restored"); });
    R::restoreSubscriptionFailedDelegate = error("restoreFailed");
    R::fetchAllPurchasedSubscriptionItemsSuccessDelegate = subscriptions("allSubscriptions");
    // One object fills all three slots, so video, interstitial and native events land in calls in
    // the order they arrive. SetUp must have created listener_ by then.
    R::rewardedVideoListener = listener_;
    R::interstitialAdListener = listener_;
    R::nativeAdListener = listener_;
    R::ingameParamsListener = params("ingame");
    R::adIngameParamsListener = params("adIngame");
    R::afDataListener = params("af");
}

}  // namespace tovrane::channel::test
