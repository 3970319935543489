#pragma once
// The channel of the publisher's build: an Android channel whose ads and in-app buy button go
// through the publisher SDK. Ads are shown under the SDK's own placement names, never the game's.
#include <cstdint>
#include <string>

#include "channel/core/AndroidChannel.h"

namespace tovrane::channel {

class HalvenorChannel : public AndroidChannel {
public:
    void ClickInAppBtn(const std::string& skuId) override;
    void PreLoadInterstitialAd(const std::string& placementKey) override;
    // True whatever the SDK answers: the SDK loads its interstitials itself.
    bool IsPreLoadInterstitialAd(const std::string& placementKey) override;
    void ShowInterstitialAd(const std::string& placementKey) override;
    void PreLoadVideoAd(const std::string& placementKey) override;
    bool IsPreLoadVideoAdSuccess(const std::string& placementKey) override;
    void ShowVideoAd(const std::string& placementKey, std::int32_t viewId) override;

protected:
    void SetChannelName() override;
};

}  // namespace tovrane::channel
