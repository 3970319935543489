#pragma once
// The one receiver of everything the native side reports. It lives on the "[Channel]" root object;
// the phone addresses its methods by name with one text. Calls may come from any thread, so each
// method only logs, checks its text and posts a ChannelRawMsg on ChannelDispatcher; listeners run
// on the main thread in the dispatcher's next delivery. A bad text is logged and posts nothing:
// nothing here ever throws back into the native side.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/native/Reachability.h"

namespace tovrane::channel {

class ChannelCallBackApi : public engine::Component {
public:
    ChannelCallBackApi() = default;

    // Stores the served channel's name; the default channel ("Base") has no native side to report
    // network changes, so the receiver watches the engine's reachability itself.
    void InitCallBack(const std::string& channelDefine);
    const std::string& channelDefine() const { return channelDefine_; }

    // The native wire format: names matched exactly, one text each.
    void onSdkChannel(const std::string& sdkChannel);
    void onAccountKitMobile(const std::string& mobile);
    void onLoginBindToken(const std::string& info);
    void onAndroidLifecycleListener(const std::string& name);
    void shareSuccess(const std::string& s);
    void networkStatusChanged(const std::string& param);
    void onFirebaseToken(const std::string& s);
    void updatePersonInfo(const std::string& s);
    void updateAppLists(const std::string& s);
    void sendAdwords();
    void onInterstitialAdLoadStart(const std::string& sdk);
    void onInterstitialAdLoaded(const std::string& sdk);
    void onInterstitialAdFailedToLoad(const std::string& sdk);
    void onInterstitialAdOpen(const std::string& sdk);
    void onInterstitialAdClick(const std::string& sdk);
    void onInterstitialAdClose(const std::string& sdk);
    void onVideoAdLoadStart(const std::string& sdk);
    void onVideoAdLoaded(const std::string& sdk);
    void onVideoAdFaiToLoaded(const std::string& sdk);
    void onVideoAdOpen(const std::string& sdk);
    void onVideoAdClick(const std::string& sdk);
    void onVideoAdRewarded(const std::string& sdk);
    void onVideoAdClosed(const std::string& sdk);
    void onAdEvent(const std::string& s);
    void onHandlePurchase(const std::string& originalJson);
    void onBillingPurchasesResult(const std::string& resultCode);
    void onBillingSubscribePurchased(const std::string& originalJson);
    void onBillingIapPurchased(const std::string& iapJson);

    // The watcher samples on frames whose count is a multiple of this.
    static constexpr int kReachabilitySampleFrames = 15;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetReachability(native::NetworkReachability value);

    std::string channelDefine_;
    // The observed reachability; present only while the watcher runs ("Base").
    std::optional<native::NetworkReachability> reachability_;
    bool watching_ = false;
};

}  // namespace tovrane::channel
