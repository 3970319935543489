#pragma once
// The game's one interface to the phone's native layer, one overridable operation per service, and
// at the same time the default channel for a build without a native layer: it answers with fixed
// test values and plays the native side's callbacks at once through its receiver.
// A subclass that overrides one OnFBEvent form brings the others back with `using BaseChannel::OnFBEvent;`.
#include <cstdint>
#include <optional>
#include <string>

#include "channel/core/ChannelRecords.h"
#include "channel/core/ChannelTypes.h"
#include "channel/core/ISDK.h"
#include "platform/engine/Object.h"

namespace tovrane::engine {
class GameObject;
}

namespace tovrane::channel {

class ChannelCallBackApi;

class BaseChannel : public ISDK {
public:
    BaseChannel() = default;
    ~BaseChannel() override = default;
    BaseChannel(const BaseChannel&) = delete;
    BaseChannel& operator=(const BaseChannel&) = delete;

    // Names the channel, sets the platform up, then attaches the receiver to root and starts it.
    void Init(engine::GameObject* root);
    const std::string& ChannelName() const { return channelName_; }
    // Null before Init or once its object is gone.
    ChannelCallBackApi* CallBackApi() const { return callBackApi_.Get(); }
    engine::GameObject* Root() const { return root_.Get(); }
    // The device language cut to its short code ("en-US" -> "en"), computed once.
    std::optional<std::string> LanguageCode();

    // Device and install facts.
    virtual std::optional<std::string> Lang();
    virtual std::string DevFac();
    virtual std::int32_t SdkInt();
    virtual std::string DevModel();
    virtual bool IsRoot();
    virtual bool IsProxy();
    virtual bool IsVPN();
    virtual std::string PackageName();
    virtual std::int32_t VerCode();
    virtual std::string Ver();
    virtual std::string OsVer();
    virtual std::string ChannelCode();
    virtual std::string Imsi();
    virtual std::string Aid();
    virtual std::string Umid();
    virtual std::string Idfa();
    virtual std::string Ids();
    virtual std::string Hash();
    virtual bool IsDebug();
    virtual tovrane::channel::BuildType BuildType();
    virtual std::string Network();
    virtual bool IsNetworkAvailable();

    // Identity and login.
    virtual std::string GetCountry();
    virtual std::string GetFirebaseToken();
    virtual bool FirebaseIsLogin();
    virtual std::string GetAdWords();
    virtual void ClearAdWords();
    virtual void FirebaseSignOut();
    virtual void AccountKitTokenCheck(const std::string& mobile);
    virtual void FacebookLogin();
    virtual void GoogleLogin();
    virtual void SendUID(const std::string& uid);
    virtual void DirectorInitSuccess();
    virtual std::string GetAppName();
    virtual void HideSplashPage();
    virtual void Feedback(const std::string& mailBox);
    virtual void Copy(const std::string& text, const std::string& hint);
    virtual void Share(const std::string& jsonShareContent);
    virtual void Toast(const std::string& text);
    virtual void Rate();
    virtual void OpenAppInStore();
    virtual void UpdateApp(const std::string& json);

    // Ads.
    virtual void SetAdConfig(const std::string& adsConfig);
    virtual void SetAdLimitConfig(const std::string& adLimitJson);
    virtual void SetInterstitialAdInterval(std::int32_t timeInterval);
    virtual void PreLoadInterstitialAd(const std::string& placementKey);
    virtual bool IsPreLoadInterstitialAd(const std::string& placementKey);
    virtual void ShowInterstitialAd(const std::string& placementKey);
    virtual void PreLoadVideoAd(const std::string& placementKey);
    virtual bool IsPreLoadVideoAdSuccess(const std::string& placementKey);
    virtual void ShowVideoAd(const std::string& placementKey, std::int32_t viewId);
    virtual void ShowBannerAdView();
    virtual void HideBannerAdView();
    virtual void ShowCenterBannerAd();
    virtual void HideCenterBannerAd();
    virtual void OpenFyber();
    virtual void OpenIronsource();
    virtual void OpenTayjor();

    // Links.
    virtual void OpenAppInStoreByPackage(const std::string& pg);
    virtual void OpenWebPage(const std::string& url);
    virtual void OpenApp(const std::string& pg);

    // Analytics.
    virtual void OnEvent(const std::string& key);
    virtual void OnEventParam(const std::string& key, const std::string& value);
    virtual void OnEventValue(const std::string& key, std::int32_t value, bool log);
    virtual void OnProfileSignIn(const std::string& id);
    virtual void SetPlayerLevel(std::int32_t level);
    virtual void StartLevel(const std::string& level);
    virtual void FinishLevel(const std::string& level);
    virtual void FailLevel(const std::string& level);
    virtual void OnFBEvent(const std::string& key);
    virtual void OnFBEvent(const std::string& key, double value);
    virtual void OnFBEvent(const std::string& key, const std::string& value);
    virtual void OnFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);

    // Device services.
    virtual void Vibrate(std::int64_t milliseconds, std::int32_t amplitude);
    virtual void VibrateCancel();
    virtual std::string EncryptString(const std::string& name, const std::string& text, const std::string& key);
    virtual std::string DecryptString(const std::string& name, const std::string& text, const std::string& key);
    virtual void OnAppsFlyerEvent(const std::string& eventName, const std::string& json);

    // Store billing.
    virtual void ClickInAppBtn(const std::string& skuId);
    virtual void ClickSubscribeBtn(const std::string& skuId);
    virtual void QueryPurchaseHistory();
    virtual void QueryBillingProductDetails(const ProductDetailsData& data);
    virtual void QueryBillingPurchaseHistory();
    virtual bool IsBillingInitSuccess();
    virtual std::string GetBillingProductPrice(const std::string& productId);
    virtual std::string GetBillingProductOriginalPrice(const std::string& productId);
    virtual void LaunchBillingFlow(const std::string& productId);

    // Reporting.
    virtual void ReportError(const std::string& text);
    virtual void SetTrackEventTokenMap(const std::string& json);
    virtual void TrackEventByEventKey(const std::string& key);

    // The default channel's fixed test answers.
    static constexpr const char* kTestMobile = "10000000000";
    static constexpr const char* kTestUserId = "test_user_id";
    static constexpr const char* kTestSex = "2";
    static constexpr const char* kTestNick = "test_nick";
    static constexpr const char* kTestEmail = "test@example.com";
    static constexpr const char* kTestFirebaseToken = "test_firebase_token";
    static constexpr const char* kStorePlaceholderUrl = "https://play.google.com/store";
    static constexpr const char* kAidPrefsKey = "Channel_newAidTest";
    static constexpr const char* kVibrationPrefsKey = "Common_isOpenVibration";

protected:
    virtual void SetChannelName();
    virtual void InitPlatform();

    std::string channelName_;

private:
    // Plays the native side's answer on the receiver; without one (no Init yet) it is logged.
    ChannelCallBackApi* Receiver(const char* operation) const;
    FirebaseUserInfo TestUser(const char* provider) const;

    engine::Handle<engine::GameObject> root_;
    engine::Handle<ChannelCallBackApi> callBackApi_;
    std::optional<std::string> languageCode_;
};

}  // namespace tovrane::channel
