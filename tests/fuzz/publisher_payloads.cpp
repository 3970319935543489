// The publisher SDK's answers to the "ZanduManager" receiver: the input is "method\ntext", sent the
// way the native SDK sends it and delivered in a frame, with every function and listener stored so
// each payload is decoded all the way.
#include "channel/publisher/ZanduCallbackManager.h"
#include "channel/publisher/ZanduSDK.h"
#include "platform/engine/Engine.h"
#include "platform/native/NativeMessenger.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;
using namespace tovrane::channel;

namespace {

// One object stands in for three listener interfaces. Its bodies are empty because the target
// exercises what happens before a callback: finding the method, decoding the payload and building
// the arguments.
struct Quiet : RewardedVideoListener, InterstitialAdListener, NativeAdListener {
    void onRewardedVideoStarted(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onRewardedVideoPlaybackError(const std::optional<std::string>&, std::int32_t, const std::string&) override {}
    void onRewardedVideoClicked(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onRewardedVideoClosed(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onRewardedVideoCompleted(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onInterstitialShown(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onInterstitialClicked(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onInterstitialDismissed(const std::optional<std::string>&, const ZanduAdInfo&) override {}
    void onNativeAdDidShown(const std::string&) override {}
    void onNativeAdDismissed(const std::string&) override {}
    void onNativeAdClicked(const std::string&) override {}
};

// The slot's own type is deduced as Fn, so one helper serves delegates of differing signatures.
// The generic lambda takes any number of arguments by const reference and ignores them.
template <typename Fn>
void Store(Fn& slot) {
    slot = Fn::FromLambda([](const auto&...) {});
}

// Fills the manager's static slots, so a payload is not passed over for want of a receiver. A
// delegate or listener added to the manager needs a line here too if its payloads are to be
// decoded to the end.
void StoreEverything() {
    using R = ZanduCallbackManager;
    Store(R::initSuccessDelegate);
    Store(R::initFailedDelegate);
    Store(R::loginSuccessDelegate);
    Store(R::loginFailedDelegate);
    Store(R::loginDeviceSuccessDelegate);
    Store(R::loginDeviceFailedDelegate);
    Store(R::linkWithGameCenterSuccessDelegate);
    Store(R::linkWithGameCenterFailedDelegate);
    Store(R::linkWithFacebookSuccessDelegate);
    Store(R::linkWithFacebookFailedDelegate);
    Store(R::linkWithWeChatSuccessDelegate);
    Store(R::linkWithWeChatFailedDelegate);
    Store(R::unconsumedItemUpdatedListenerDelegate);
    Store(R::fetchPaymentItemDetailsSuccessDelegate);
    Store(R::fetchPaymentItemDetailsFailedDelegate);
    Store(R::fetchUnconsumedPurchasedItemSuccessDelegate);
    Store(R::fetchAllPurchasedItemSuccessDelegate);
    Store(R::paymentProcessingWithPaymentInfoDelegate);
    Store(R::paymentFailedWithPaymentInfoDelegate);
    Store(R::subscriptionItemUpdatedDelegate);
    Store(R::restoreSubscriptionSuccessDelegate);
    Store(R::restoreSubscriptionFailedDelegate);
    Store(R::fetchAllPurchasedSubscriptionItemsSuccessDelegate);
    Store(R::ingameParamsListener);
    Store(R::adIngameParamsListener);
    Store(R::afDataListener);
    // Each call makes a new object, which replaces the one the three listener slots were given for
    // the previous input.
    auto quiet = std::make_shared<Quiet>();
    R::rewardedVideoListener = quiet;
    R::interstitialAdListener = quiet;
    R::nativeAdListener = quiet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& engine = fuzz::TheEngine();
    ZanduSDK::Instance();
    // Repeated for each input rather than once at the start, so a slot that an earlier delivery
    // changed is filled again before the next message.
    StoreEverything();
    const auto input = fuzz::AsText(data, size);
    const auto newline = input.find('\n');
    // Only the first newline splits the input: "a\nb\nc" gives method "a" and text "b\nc". Without
    // a newline, find returns npos, so substr takes the whole input as the method and the text
    // stays empty.
    const std::string method(input.substr(0, newline));
    const std::string text(newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1));
    native::NativeMessenger::Instance().Send(ZanduCallbackManager::kObjectName, method, text);
    // The message is delivered in a frame, so this step lets the payload be decoded during the
    // input that sent it, and a crash is then charged to the right one.
    engine.Step(1.0f / 60.0f);
    return 0;
}
