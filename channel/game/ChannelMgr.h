#pragma once
// The game's one entry to the platform channel for ads, sharing, analytics, notification requests
// and install attribution. Features never call the current channel for these; the manager adds the
// game's rules on top of the channel's plain operations (a wait mask and readiness polling for
// rewarded videos, the server's interstitial probability, duration events, the share texts) and
// turns the raw channel messages of purchases and logins into typed ones. Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/port/Port.h"
#include "framework/singleton/Singleton.h"
#include "framework/time/Timer.h"
#include "framework/util/JsonRecordDecl.h"
#include "net/info/CtrlCommonParam.h"
#include "platform/engine/Delegate.h"

namespace tovrane {

struct BaseC2SJsonProto;
struct BaseS2CJsonProto;

// The placement names handed to the ad SDK.
struct AdPlacementKey {
    static constexpr std::string_view RewardVideo = "RewardVideo_fs_mediation";
    // Also the key of every interstitial readiness check.
    static constexpr std::string_view InterstitialClose = "Interstitial_fs_close";
    static constexpr std::string_view InterstitialTask = "Interstitial_fs_task";
    static constexpr std::string_view GameOverClose = "gameover_fs_close";
};

// The record of CtrlMsg CommonMsg: the one the player balances already send.
using CtrlCommonMsgData = CtrlCommonParam;

// The two prepared share texts handed to the native share sheet as JSON.
struct ShareContentData {
    std::string whatsapp;
    std::string more;
};
TOVRANE_JSON_DECLARE(ShareContentData)

// Where the manager's server requests go: the session's Send unless a stand-in replaces it.
struct ChannelMgrSendPort {
    TOVRANE_PORT(ChannelMgrSendPort, optional);
    virtual bool Send(const BaseC2SJsonProto& message);
};

class ChannelMgr : public Singleton<ChannelMgr> {
public:
    using ResultCallback = Delegate<void(bool)>;

    static constexpr std::string_view kVideoFailedText = "Watching video failed, Please try again.";
    static constexpr std::string_view kVideoLoadingText = "Watch video loading, Please try again.";
    static constexpr std::string_view kSdkChannelKey = "ChannelMgr_sdkChannel";
    static constexpr float kWaitMaskSeconds = 5.0f;
    static constexpr float kVideoPollSeconds = 5.0f;
    static constexpr std::string_view kProductWord = "tovrane";

    ChannelMgr();

    void Init() override;
    void StartUp() override;
    void Dispose() override;

    // Rewarded video: the callback hears true once the video rewards, false when it failed, was
    // not ready or was closed early, or when a newer request took its place.
    void ShowVideoAd(ResultCallback callback);
    void ShowVideoAd(std::string_view placementKey, ResultCallback callback);
    void PreloadVideo();
    void PreloadVideo(std::string_view placementKey);
    void SetVideoReadyListener(ResultCallback listener);
    void ClearVideoReadyListener();

    // Interstitials.
    bool CanShowInterstitial();
    bool IsInterstitialReady();
    void TryShowInterstitial(std::string_view placementKey, ResultCallback callback);
    void ShowCloseInterstitial(ResultCallback callback);
    void ShowTaskInterstitial(ResultCallback callback);
    void ShowGameOverInterstitial(ResultCallback callback);
    void ShowInterstitialNow(std::string_view placementKey, ResultCallback callback);
    void PreloadCloseInterstitial();
    void PreloadTaskInterstitial();
    void PreloadGameOverInterstitial();

    // Analytics, forwarded to the current channel.
    void LogEvent(const std::string& name);
    void LogEventParam(const std::string& name, const std::string& value);
    void LogEventValue(const std::string& name, std::int32_t value, bool log);
    void LogFBEvent(const std::string& name);
    void LogFBEvent(const std::string& name, double valueToSum);
    void LogFBEvent(const std::string& name, const std::string& parameters);
    void LogFBEvent(const std::string& name, const std::map<std::string, JsonValue>& parameters);
    void LogFBEvent(const std::string& name, double valueToSum, const std::string& parametersJson);
    void LogFBEvent(const std::string& name, double valueToSum, const std::map<std::string, JsonValue>& parameters);

    // Duration events: the elapsed milliseconds are sent only when above 0 and at most the maximum.
    void StartEventTimer(const std::string& name);
    void EndEventTimer(const std::string& name, double maxMilliseconds, bool log);
    void CancelEventTimer(const std::string& name);
    void SendAdEvent(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
                     const std::string& event, double revenue);

    // Sharing through the native share sheet.
    void ShareInviteCode(const std::string& code, bool isWhitelist);
    void SharePayPalTrial();

    // Local notifications, requested from the game server.
    void SendTestPush(const std::string& type, const std::string& content, const std::string& title, std::int32_t seconds);
    void SendOncePush(const std::string& type, const std::string& content, const std::string& title, std::int32_t hours);
    void SendPush(const std::string& type, const std::string& content, const std::string& title, std::int32_t days,
                  std::int32_t hours, std::int32_t minutes, std::int32_t interval);
    void ClearPush(const std::vector<std::string>& types);

    // Install attribution.
    void OnSendAdwords();
    void ReportSdkChannel();

    // A GM switch that answers every rewarded video at once outside release builds.
    bool gmPassAds = false;

    bool VideoReady() const { return videoReady_; }
    bool HasPendingVideo() const { return static_cast<bool>(videoCallback_); }
    bool HasPendingInterstitial() const { return static_cast<bool>(interstitialCallback_); }
    const TimerTaskPtr& VideoPollTimer() const { return videoPollTimer_; }

private:
    template <class Walk>
    void Wire(Walk&& walk);

    void OnReportError(const std::any& param);
    void OnSdkChannel(const std::any& param);
    void OnLoginBindToken(const std::any& param);
    void OnSendAdwordsMsg(const std::any& param);
    void OnInterstitialAdClose(const std::any& param);
    void OnIgnored(const std::any& param);
    void OnVideoAdFailToLoad(const std::any& param);
    void OnVideoAdOpen(const std::any& param);
    void OnVideoAdRewarded(const std::any& param);
    void OnVideoAdClosed(const std::any& param);
    void OnHandlePurchase(const std::any& param);
    void OnBillingSubscribePurchased(const std::any& param);
    void OnBillingIapPurchased(const std::any& param);
    void OnShowToast(const std::any& param);
    void OnS2CPush(const BaseS2CJsonProto& message);
    void OnVideoPollTick(TimerTask& task);

    void RecheckVideoReady();
    void SetPollRunning(bool running);
    void LogNewUserEvent(std::string_view name);
    void Share(const std::string& head, const std::string& code, std::string_view event);
    void SendPushRequest(const std::string& type, const std::string& content, const std::string& title,
                         std::int64_t start, std::int32_t interval, std::int64_t end, std::string_view tag);
    static void ShowFrameTips(std::string_view text);
    static void HideWaitMask();

    std::map<std::string, double> eventStartTimes_;
    TimerTaskPtr videoPollTimer_;
    bool videoReady_ = false;
    ResultCallback videoCallback_;
    ResultCallback interstitialCallback_;
    ResultCallback videoReadyListener_;
    CtrlCommonMsgData watchVideoMsg_;
    CtrlCommonMsgData watchInterstitialMsg_;
    bool wired_ = false;
};

}  // namespace tovrane
