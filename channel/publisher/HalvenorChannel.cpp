/*
 * Forwards the game's ad and purchase calls to SdkMgr and logs each one. The placement key passed
 * in is only logged; SdkMgr applies its own placement to both the readiness queries and the shows.
 * Nothing here reports an outcome, since ad results come back later through the SDK's listeners.
 */
#include "channel/publisher/HalvenorChannel.h"

#include "channel/core/ChannelTypes.h"
#include "channel/publisher/SdkMgr.h"
#include "framework/log/LogUtil.h"

namespace tovrane::channel {

void HalvenorChannel::SetChannelName() { channelName_ = std::string(ChannelName::Halvenor); }

// The id must match an entry of the item details fetched after login; otherwise SdkMgr reports a
// failed payment.
void HalvenorChannel::ClickInAppBtn(const std::string& skuId) {
    LogUtil::Log("[Channel]点击内购按钮 skuId:" + skuId);
    SdkMgr::StartPayment(skuId);
}

// Only queries readiness and drops the answer; no load is requested from here.
void HalvenorChannel::PreLoadInterstitialAd(const std::string& placementKey) {
    LogUtil::Log("[Channel]缓存插屏广告 placementKey:" + placementKey);
    SdkMgr::HasInterstitial();
}

bool HalvenorChannel::IsPreLoadInterstitialAd(const std::string& placementKey) {
    const bool ready = SdkMgr::HasInterstitial();
    LogUtil::LogFormat("[Channel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}", placementKey, ready);
    return true;
}

void HalvenorChannel::ShowInterstitialAd(const std::string& placementKey) {
    LogUtil::Log("[Channel]显示插屏广告 placementKey:" + placementKey);
    SdkMgr::ShowInterstitialAd();
}

void HalvenorChannel::PreLoadVideoAd(const std::string& placementKey) {
    LogUtil::Log("[Channel]缓存视频广告 placementKey:" + placementKey);
    SdkMgr::HasRewardedVideo();
}

// Unlike the interstitial check, this returns the SDK's real answer.
bool HalvenorChannel::IsPreLoadVideoAdSuccess(const std::string& placementKey) {
    LogUtil::Log("[Channel]视频广告是否缓存成功 placementKey:" + placementKey);
    return SdkMgr::HasRewardedVideo();
}

void HalvenorChannel::ShowVideoAd(const std::string& placementKey, std::int32_t /*viewId*/) {
    LogUtil::Log("[Channel]展示视频广告 placementKey:" + placementKey);
    SdkMgr::ShowRewardVideoAd();
}

}  // namespace tovrane::channel
