#pragma once
// The channel on iPhones: device facts, ads, analytics events and a few app services go to the
// native iOS functions; everything else is the default channel's. A failing native function (the
// placeholders of a non-iOS build) is logged and answers false, 0 or none.
#include <cstdint>
#include <optional>
#include <string>

#include "channel/core/BaseChannel.h"

namespace tovrane::channel {

class iOSChannel : public BaseChannel {
public:
    std::optional<std::string> Lang() override;
    std::string DevFac() override;
    std::int32_t SdkInt() override;
    std::string DevModel() override;
    bool IsRoot() override;
    bool IsProxy() override;
    bool IsVPN() override;
    std::string PackageName() override;
    std::int32_t VerCode() override;
    std::string Ver() override;
    std::string OsVer() override;
    std::string ChannelCode() override;
    std::string Aid() override;
    std::string Umid() override;
    std::string Idfa() override;
    std::string Ids() override;
    bool IsDebug() override;
    tovrane::channel::BuildType BuildType() override;
    std::string Network() override;
    bool IsNetworkAvailable() override;

    void SendUID(const std::string& uid) override;
    void DirectorInitSuccess() override;
    std::string GetAppName() override;
    void HideSplashPage() override;
    void Feedback(const std::string& mailBox) override;
    void Rate() override;
    void UpdateApp(const std::string& json) override;
    void Toast(const std::string& text) override;

    void PreLoadInterstitialAd(const std::string& placementKey) override;
    bool IsPreLoadInterstitialAd(const std::string& placementKey) override;
    void ShowInterstitialAd(const std::string& placementKey) override;
    void PreLoadVideoAd(const std::string& placementKey) override;
    bool IsPreLoadVideoAdSuccess(const std::string& placementKey) override;
    void ShowVideoAd(const std::string& placementKey, std::int32_t viewId) override;
    void ShowBannerAdView() override;
    void HideBannerAdView() override;
    void ShowCenterBannerAd() override;
    void HideCenterBannerAd() override;

    void OnEvent(const std::string& key) override;
    void OnEventParam(const std::string& key, const std::string& value) override;
    void OnEventValue(const std::string& key, std::int32_t value, bool log) override;
    void OnProfileSignIn(const std::string& id) override;

protected:
    void SetChannelName() override;
};

}  // namespace tovrane::channel
