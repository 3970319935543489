/*
 * Stands between the game and the current channel for ads, analytics, sharing, push requests and
 * install attribution. Requests go down to the channel, and results come back as raw dispatcher
 * messages whose handlers answer the stored callback. At most one video and one interstitial
 * callback wait at a time. Init subscribes the handlers, StartUp creates a paused poll timer that
 * runs only while a rewarded video is being waited for, and Dispose undoes both. Without a current
 * channel most requests quietly do nothing.
 */
#include "channel/game/ChannelMgr.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/ChannelRecords.h"
#include "channel/core/CoreSDK.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "framework/message/Subscriptions.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlCommonMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/text/Format.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/time/TimerUtil.h"
#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"
#include "net/config/AppStatics.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoRecords.h"
#include "net/session/WSNetMgr.h"
#include "net/usersession/UserSessionCtrl.h"
#include "platform/engine/Random.h"
#include "services/app/AppFacade.h"
#include "services/config/PrefsUtil.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(ShareContentData, whatsapp, more)

bool ChannelMgrSendPort::Send(const BaseC2SJsonProto& message) { return WSNetMgr::Instance()->Send(message); }

namespace {

using channel::BaseChannel;
using ChannelListener = ChannelDispatcher::Listener;

BaseChannel* Current() { return channel::Channel::Current(); }

// The text of a text payload; empty for any other kind.
std::string TextOf(const std::any& param) {
    // ParamAs yields null when the payload holds another type, which is what the empty text stands
    // for.
    const std::string* text = ParamAs<std::string>(param);
    return text != nullptr ? *text : std::string();
}

// Milliseconds as a double, used only to measure the event durations.
double NowMillis() { return ServerTimeMgr::DateTimeToMilliseconds(ServerTimeMgr::GetNow()); }
// Whole seconds, the unit in which push start times are counted.
std::int64_t NowSeconds() { return ServerTimeMgr::GetLocalTimestamp(); }

// A player whose first login is this one registered in this launch.
bool IsNewUser(const LoginModel& model) { return model.isFirstLoginDay; }

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower has undefined behaviour for negative
    // values, and bytes of non-ASCII text can be negative as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::int32_t ClampToInt32(std::int64_t value) {
    // Saturates instead of wrapping: 3000000000 becomes 2147483647, where a bare cast would give a
    // negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Decodes a raw channel text as the record and re-posts it under the typed id; a text that is not
// that record is logged and goes no further.
template <class Record>
void Repost(const std::any& param, ChannelMsgId typedId, std::string_view name, std::string_view what) {
    const std::string text = TextOf(param);
    std::optional<Record> record = JsonUtil::FromJsonChecked<Record>(text);
    if (!record) {
        LogUtil::LogError(Format("[ChannelMgr]{0}: the text is not a {1}; not re-posted", name, what));
        return;
    }
    // The payload is now the record itself, so listeners on the typed id must ask for that type
    // and not for text.
    ChannelDispatcher::Instance().Dispatch(typedId, std::any(std::move(*record)));
}

}  // namespace

// Both notices are built once here. The handlers post a copy each time, so the members stay intact
// for the next ad.
ChannelMgr::ChannelMgr()
    : watchVideoMsg_(CtrlCommonMsg::WatchVideo, std::int32_t{1}),
      watchInterstitialMsg_(CtrlCommonMsg::WatchInterstitial, std::int32_t{1}) {}

// Holds the one list of subscriptions, which Init runs with Subscribe and Dispose with
// Unsubscribe. Adding a handler here is enough to have it removed again too; one subscribed
// elsewhere would outlive Dispose.
template <class Walk>
void ChannelMgr::Wire(Walk&& walk) {
    auto& channel = ChannelDispatcher::Instance();
    walk([&](Subscriptions& on) {
        on.To<&ChannelMgr::OnReportError>(channel, ChannelRawMsg::OnReportError, this);
        on.To<&ChannelMgr::OnSdkChannel>(channel, ChannelRawMsg::OnSdkChannel, this);
        on.To<&ChannelMgr::OnLoginBindToken>(channel, ChannelRawMsg::OnLoginBindToken, this);
        on.To<&ChannelMgr::OnSendAdwordsMsg>(channel, ChannelRawMsg::OnSendAdwords, this);
        on.To<&ChannelMgr::OnInterstitialAdClose>(channel, ChannelRawMsg::OnInterstitialAdClose, this);
        on.To<&ChannelMgr::OnIgnored>(channel, ChannelRawMsg::OnVideoAdLoadStart, this);
        on.To<&ChannelMgr::OnIgnored>(channel, ChannelRawMsg::OnVideoAdLoaded, this);
        on.To<&ChannelMgr::OnIgnored>(channel, ChannelRawMsg::OnVideoAdClick, this);
        on.To<&ChannelMgr::OnIgnored>(channel, ChannelRawMsg::OnAdEvent, this);
        on.To<&ChannelMgr::OnVideoAdFailToLoad>(channel, ChannelRawMsg::OnVideoAdFailToLoad, this);
        on.To<&ChannelMgr::OnVideoAdOpen>(channel, ChannelRawMsg::OnVideoAdOpen, this);
        on.To<&ChannelMgr::OnVideoAdRewarded>(channel, ChannelRawMsg::OnVideoAdRewarded, this);
        on.To<&ChannelMgr::OnVideoAdClosed>(channel, ChannelRawMsg::OnVideoAdClosed, this);
        on.To<&ChannelMgr::OnHandlePurchase>(channel, ChannelRawMsg::OnHandlePurchase, this);
        on.To<&ChannelMgr::OnBillingSubscribePurchased>(channel, ChannelRawMsg::OnBillingSubscribePurchased, this);
        on.To<&ChannelMgr::OnBillingIapPurchased>(channel, ChannelRawMsg::OnBillingIapPurchased, this);
        // The toast request alone: the default channel's toast opens the tips window on ShowTips,
        // so listening there too would send every tip round for ever.
        on.To<&ChannelMgr::OnShowToast>(AppDispatcher::Instance(), AppMsg::ShowToast, this);
        on.To<&ChannelMgr::OnS2CPush>(WSNetDispatcher::Instance(), std::string("S2C_push"), this);
    });
}

void ChannelMgr::Init() {
    Singleton::Init();
    // A second Init without a Dispose between must not subscribe again, or each message would be
    // handled twice.
    if (wired_) return;
    Wire([](auto&& list) { Subscriptions::Run(Subscriptions::Verb::Subscribe, list); });
    wired_ = true;
}

void ChannelMgr::StartUp() {
    Singleton::StartUp();
    // Keeps a repeated StartUp from adding a second loop timer.
    if (videoPollTimer_) return;
    videoPollTimer_ = TimerUtil::ScaledTimer()->AddLoopTimer(kVideoPollSeconds,
                                                             TimerTask::Callback::Bind<&ChannelMgr::OnVideoPollTick>(this));
    // The timer starts paused, and RecheckVideoReady sets it running once a video is found
    // missing.
    videoPollTimer_->SetRunning(false);
}

void ChannelMgr::Dispose() {
    if (wired_) Wire([](auto&& list) { Subscriptions::Run(Subscriptions::Verb::Unsubscribe, list); });
    wired_ = false;
    if (videoPollTimer_) {
        // The task may no longer belong to a timer, so its owner is checked before the removal.
        // The callback is bound to this object, which is why the task has to go before the object
        // is torn down.
        if (Timer* timer = videoPollTimer_->timer()) timer->RemoveTimer(videoPollTimer_);
        videoPollTimer_.reset();
    }
    Singleton::Dispose();
}

// ---- Rewarded video.

void ChannelMgr::ShowVideoAd(ResultCallback callback) { ShowVideoAd(AdPlacementKey::RewardVideo, std::move(callback)); }

// Each path answers the callback: at once with true when ads are passed over, at once with false
// when no video is loaded, and otherwise later from the rewarded, closed or failed handler. The
// button event is logged first, so it counts taps and not ads shown.
void ChannelMgr::ShowVideoAd(std::string_view placementKey, ResultCallback callback) {
    const std::string key(placementKey);
    LogEvent("video_sdk_touch_button");
    // Both conditions are needed, so gmPassAds has no effect in a release build.
    if (!channel::Channel::IsRelease() && gmPassAds) {
        LogUtil::Log("[ChannelMgr]ShowVideoAd: Is GM Pass Ads.");
        if (callback) callback(true);
        return;
    }
    BaseChannel* current = Current();
    // Nothing is queued here: the player sees the loading tip, the preload is requested, and a
    // later tap has to ask again.
    if (current == nullptr || !current->IsPreLoadVideoAdSuccess(key)) {
        if (current != nullptr) current->PreLoadVideoAd(key);
        ShowFrameTips(kVideoLoadingText);
        if (callback) callback(false);
        return;
    }
    // The mask goes up before the ad is requested. The opened, rewarded, closed and failed
    // handlers each take it down.
    AppFacade::OpenGameLoadingWithAction(kWaitMaskSeconds,
                                         Delegate<void()>::FromLambda([] { ShowFrameTips(kVideoFailedText); }));
    // The older request hears false rather than waiting for a result that is no longer its own.
    ResultCallback replaced = std::exchange(videoCallback_, std::move(callback));
    if (replaced) replaced(false);
    current->ShowVideoAd(key, 0);
    LogNewUserEvent("video_ad_play");
}

void ChannelMgr::PreloadVideo() { PreloadVideo(AdPlacementKey::RewardVideo); }

void ChannelMgr::PreloadVideo(std::string_view placementKey) {
    if (BaseChannel* current = Current()) current->PreLoadVideoAd(std::string(placementKey));
}

void ChannelMgr::OnVideoAdRewarded(const std::any& /*param*/) {
    // The exchange empties the slot before the call, so the callback is answered once and may
    // itself start a new request. When the closed message follows a reward, it finds the slot
    // empty and the player who earned the reward is not told false.
    if (ResultCallback callback = std::exchange(videoCallback_, {})) callback(true);
    RecheckVideoReady();
    HideWaitMask();
    LogNewUserEvent("video_ad_complete");
    // Posted for each rewarded video, even when no callback was waiting.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::CommonMsg, std::any(watchVideoMsg_));
}

void ChannelMgr::OnVideoAdClosed(const std::any& /*param*/) {
    // Only a request that has not yet been answered hears false here, meaning the video was closed
    // without a reward.
    if (ResultCallback callback = std::exchange(videoCallback_, {})) callback(false);
    RecheckVideoReady();
    HideWaitMask();
}

void ChannelMgr::OnVideoAdFailToLoad(const std::any& /*param*/) {
    // Ends the waiting request and the mask but leaves the readiness flag and the poll timer as
    // they were.
    if (ResultCallback callback = std::exchange(videoCallback_, {})) callback(false);
    HideWaitMask();
}

void ChannelMgr::OnVideoAdOpen(const std::any& /*param*/) { HideWaitMask(); }

void ChannelMgr::SetPollRunning(bool running) {
    // There is no task before StartUp or after Dispose, and then the request to run or pause is
    // dropped.
    if (videoPollTimer_) videoPollTimer_->SetRunning(running);
}

void ChannelMgr::OnVideoPollTick(TimerTask& /*task*/) {
    // While a request waits for its result the tick does nothing, and the timer keeps running so
    // that polling carries on afterwards.
    if (videoCallback_) return;
    // Reached when the video became ready on an earlier tick or through another check; no notice
    // is sent from here.
    if (videoReady_) {
        SetPollRunning(false);
        return;
    }
    BaseChannel* current = Current();
    const std::string key(AdPlacementKey::RewardVideo);
    videoReady_ = current != nullptr && current->IsPreLoadVideoAdSuccess(key);
    if (!videoReady_) {
        // Asks again on each tick that finds no video, so a failed load is retried at the poll
        // interval.
        if (current != nullptr) current->PreLoadVideoAd(key);
        return;
    }
    // Without a listener the next tick, finding the video ready, pauses the timer.
    if (videoReadyListener_) {
        videoReadyListener_(true);
        SetPollRunning(false);
    }
}

// Refreshes the readiness flag after an ad has been used or a listener has been set. When no video
// is ready, it tells the listener false, starts the polling and requests a load, and the poll tick
// later reports true.
void ChannelMgr::RecheckVideoReady() {
    BaseChannel* current = Current();
    const std::string key(AdPlacementKey::RewardVideo);
    videoReady_ = current != nullptr && current->IsPreLoadVideoAdSuccess(key);
    if (videoReady_) return;
    if (videoReadyListener_) videoReadyListener_(false);
    SetPollRunning(true);
    if (current != nullptr) current->PreLoadVideoAd(key);
}

void ChannelMgr::SetVideoReadyListener(ResultCallback listener) {
    videoReadyListener_ = std::move(listener);
    // Uses the flag left by the last check, so a listener set when a video is already known to be
    // ready hears true at once, before this returns.
    if (videoReady_) {
        if (videoReadyListener_) videoReadyListener_(true);
        return;
    }
    // Found ready now, the listener is not called: it hears only of a change it waited for.
    RecheckVideoReady();
}

void ChannelMgr::ClearVideoReadyListener() {
    // Stops the polling but keeps the readiness flag, so the next listener starts from what was
    // last known.
    videoReadyListener_ = {};
    SetPollRunning(false);
}

// ---- Interstitials.

bool ChannelMgr::CanShowInterstitial() {
    LoginModel* model = LoginModel::Registered();
    // Before login there is no probability to apply, so the draw is skipped and the answer is yes.
    if (model == nullptr) return true;
    // Stays 0 when the login data, its basic object or a numeric IDP is absent, and 0 means no
    // interstitial.
    double idp = 0;
    if (model->loginData && model->loginData->basic) {
        const JsonValue& basic = model->loginData->basic->get();
        if (basic.is_object()) {
            auto it = basic.find("IDP");
            if (it != basic.end() && it->is_number()) idp = it->get<double>();
        }
    }
    // IDP is read as a percentage: 30 gives 0.3, so a draw of 0.25 shows the ad and one of 0.31
    // does not. From 100 upwards each draw passes.
    const float p = static_cast<float>(idp) / 100.0f;
    // Decided ahead of the draw, since a draw of exactly 0 would otherwise pass the final
    // comparison even at probability 0.
    if (p == 0.0f) {
        LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial 不显示插屏 IDP:{0} probability:{1}", idp, p);
        return false;
    }
    const float r = engine::Random::Range(0.0f, 1.0f);
    LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial probability:{0} randomSeed:{1} 是否显示插屏{2}", p, r, r < p);
    return r <= p;
}

bool ChannelMgr::IsInterstitialReady() {
    BaseChannel* current = Current();
    return current != nullptr && current->IsPreLoadInterstitialAd(std::string(AdPlacementKey::InterstitialClose));
}

void ChannelMgr::TryShowInterstitial(std::string_view placementKey, ResultCallback callback) {
    // The probability comes first, so the native side is asked only after a draw that passed. If
    // either test fails, the callback hears false before this returns.
    if (CanShowInterstitial() && IsInterstitialReady()) {
        ShowInterstitialNow(placementKey, std::move(callback));
        return;
    }
    if (callback) callback(false);
}

void ChannelMgr::ShowCloseInterstitial(ResultCallback callback) {
    TryShowInterstitial(AdPlacementKey::InterstitialClose, std::move(callback));
}
void ChannelMgr::ShowTaskInterstitial(ResultCallback callback) {
    TryShowInterstitial(AdPlacementKey::InterstitialTask, std::move(callback));
}
void ChannelMgr::ShowGameOverInterstitial(ResultCallback callback) {
    TryShowInterstitial(AdPlacementKey::GameOverClose, std::move(callback));
}

void ChannelMgr::ShowInterstitialNow(std::string_view placementKey, ResultCallback callback) {
    // One interstitial callback is held at a time. The new one is stored before the ad is
    // requested, and the one it displaces hears false.
    ResultCallback replaced = std::exchange(interstitialCallback_, std::move(callback));
    if (replaced) replaced(false);
    if (BaseChannel* current = Current()) current->ShowInterstitialAd(std::string(placementKey));
    LogNewUserEvent("interstitial_ad_show");
}

void ChannelMgr::PreloadCloseInterstitial() {
    if (BaseChannel* current = Current()) current->PreLoadInterstitialAd(std::string(AdPlacementKey::InterstitialClose));
}
void ChannelMgr::PreloadTaskInterstitial() {
    if (BaseChannel* current = Current()) current->PreLoadInterstitialAd(std::string(AdPlacementKey::InterstitialTask));
}
void ChannelMgr::PreloadGameOverInterstitial() {
    if (BaseChannel* current = Current()) current->PreLoadInterstitialAd(std::string(AdPlacementKey::GameOverClose));
}

void ChannelMgr::OnInterstitialAdClose(const std::any& /*param*/) {
    // True here means the ad was shown and closed, which is the moment the game may carry on. The
    // slot is emptied first, so a callback can ask for another interstitial.
    if (ResultCallback callback = std::exchange(interstitialCallback_, {})) callback(true);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::CommonMsg, std::any(watchInterstitialMsg_));
}

// ---- Analytics.

void ChannelMgr::LogEvent(const std::string& name) {
    if (BaseChannel* current = Current()) current->OnEvent(name);
}
void ChannelMgr::LogEventParam(const std::string& name, const std::string& value) {
    if (BaseChannel* current = Current()) current->OnEventParam(name, value);
}
void ChannelMgr::LogEventValue(const std::string& name, std::int32_t value, bool log) {
    if (BaseChannel* current = Current()) current->OnEventValue(name, value, log);
}
void ChannelMgr::LogFBEvent(const std::string& name) {
    if (BaseChannel* current = Current()) current->OnFBEvent(name);
}
void ChannelMgr::LogFBEvent(const std::string& name, double valueToSum) {
    if (BaseChannel* current = Current()) current->OnFBEvent(name, valueToSum);
}
void ChannelMgr::LogFBEvent(const std::string& name, const std::string& parameters) {
    if (BaseChannel* current = Current()) current->OnFBEvent(name, parameters);
}
void ChannelMgr::LogFBEvent(const std::string& name, const std::map<std::string, JsonValue>& parameters) {
    // Converts the map to JSON text and goes on through the overload that takes text, so both
    // forms reach the channel alike.
    LogFBEvent(name, JsonUtil::ToJson(parameters));
}
void ChannelMgr::LogFBEvent(const std::string& name, double valueToSum, const std::string& parametersJson) {
    if (BaseChannel* current = Current()) current->OnFBEvent(name, valueToSum, parametersJson);
}
void ChannelMgr::LogFBEvent(const std::string& name, double valueToSum, const std::map<std::string, JsonValue>& parameters) {
    LogFBEvent(name, valueToSum, JsonUtil::ToJson(parameters));
}

// Starting a name that is already running restarts it, and the earlier start time is lost.
void ChannelMgr::StartEventTimer(const std::string& name) { eventStartTimes_[name] = NowMillis(); }

void ChannelMgr::EndEventTimer(const std::string& name, double maxMilliseconds, bool log) {
    auto it = eventStartTimes_.find(name);
    // An end without a start, or a second end, reports nothing.
    if (it == eventStartTimes_.end()) return;
    const double duration = NowMillis() - it->second;
    // Removed before the range test, so a duration that is rejected also ends the measurement.
    eventStartTimes_.erase(it);
    // With a limit of 3000, a start at 1000 and an end at 3500 report 2500, while an end at 4500
    // gives 3500 and is dropped. A duration equal to the limit still counts. Zero and negative
    // durations, possible when the clock is set back, are dropped too.
    if (duration > 0 && duration <= maxMilliseconds) LogEventValue(name, ClampToInt32(static_cast<std::int64_t>(duration)), log);
}

void ChannelMgr::CancelEventTimer(const std::string& name) { eventStartTimes_.erase(name); }

void ChannelMgr::SendAdEvent(const std::string& sdk, const std::string& type, const std::string& id,
                             const std::string& name, const std::string& event, double revenue) {
    // The core SDK receives all the details including the revenue; the channel's event below
    // carries only the key and the SDK's name.
    if (channel::BaseCoreSDK* core = channel::CoreSDK::Current()) core->LogAd(sdk, type, id, name, event, revenue);
    // Type "video" and event "show" give the key "video_sdk_show".
    const std::string key = type + "_sdk_" + event;
    LogEventParam(key, sdk);
    LogUtil::Log("[ChannelMgr]SendAdEvent:" + key + " | " + sdk);
}

// Splits an event by player: "video_ad_play" is logged as "new_user_video_ad_play" on the first
// login day and under its plain name afterwards. Without a login model it can't tell which applies
// and logs nothing.
void ChannelMgr::LogNewUserEvent(std::string_view name) {
    LoginModel* model = LoginModel::Registered();
    if (model == nullptr) return;
    LogEvent(IsNewUser(*model) ? "new_user_" + std::string(name) : std::string(name));
}

// ---- Sharing.

void ChannelMgr::ShareInviteCode(const std::string& code, bool isWhitelist) {
    LogUtil::LogFormat("[ChannelMgr]分享 code:{0} isWhitelist:{1}", code, isWhitelist);
    const auto& statics = AppCommonVOStatic::values();
    // The whitelist flag only selects the configured text. Both texts take the product word as
    // their first argument and the code as their second.
    const std::string& format = isWhitelist ? statics.ShareContentWhiteList : statics.ShareContentBlackList;
    Share(Format(format, kProductWord, code), code, "share");
}

void ChannelMgr::SharePayPalTrial() {
    LoginModel* model = LoginModel::Registered();
    // Without login data or an invite code this is empty, and the share still goes ahead.
    const std::string code =
        model != nullptr && model->loginData ? model->loginData->invite_code.value_or(std::string()) : std::string();
    LogUtil::Log("[ChannelMgr]PayPal体验卡分享 code:" + code + " ");
    Share(Format(AppCommonVOStatic::values().ShareContentPayPalTrial, kProductWord, code), code, "paypaltrial_share");
}

// Each text is the head, the link of its app and the code.
void ChannelMgr::Share(const std::string& head, const std::string& code, std::string_view event) {
    std::string whatsapp;
    std::string more;
    // Each optional level is tested before it is opened. If one is absent both links stay empty,
    // and the texts are the head followed directly by the code.
    if (LoginModel* model = LoginModel::Registered(); model != nullptr && model->loginData && model->loginData->conf &&
                                                      model->loginData->conf->share_links) {
        const ShareLinks& links = *model->loginData->conf->share_links;
        whatsapp = links.whatsapp.value_or(std::string());
        more = links.more.value_or(std::string());
    }
    // With head "Join ", link "L" and code "42" the text reads "Join L42". Nothing is put between
    // the parts, so any space has to come from the head or the link.
    ShareContentData content{.whatsapp = head + whatsapp + code, .more = head + more + code};
    if (BaseChannel* current = Current()) current->Share(JsonUtil::ToJson(content));
    // A plain share is split into new and returning players; any other event name is logged as it
    // is.
    if (event == "share") {
        LogNewUserEvent("share");
    } else {
        LogEvent(std::string(event));
    }
}

// ---- Notification requests.

void ChannelMgr::SendPushRequest(const std::string& type, const std::string& content, const std::string& title,
                                 std::int64_t start, std::int32_t interval, std::int64_t end, std::string_view tag) {
    C2S_push message;
    // The optional payload has to be created before it is dereferenced on the next line.
    message.data.emplace();
    C2S_push_data& data = *message.data;
    data.type = type;
    data.content = content;
    // An empty title, a zero start and a zero interval leave their fields unset instead of sending
    // empty values.
    if (!title.empty()) data.title = title;
    if (start != 0) data.start = ClampToInt32(start);
    if (interval != 0) data.interval = interval;
    // An end is sent only with a repeating push; for a single one the caller's value is ignored.
    if (interval > 0) data.end = ClampToInt32(end);
    Port<ChannelMgrSendPort>::Get().Send(message);
    LogUtil::Log(std::string(tag) + ServerTimeMgr::FormatDateTime(start) + " 开始推送");
}

void ChannelMgr::SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                              std::int32_t seconds) {
    // The delay counts from now: 30 asks for a push half a minute ahead. An interval of 0 makes it
    // a single push.
    SendPushRequest(type, content, title, seconds + NowSeconds(), 0, 0, "[ChannelMgr]SendTestPush 推送消息将于：");
}

void ChannelMgr::SendOncePush(const std::string& type, const std::string& content, const std::string& title,
                              std::int32_t hours) {
    // Widened to 64 bits before the multiplication, because 32-bit arithmetic would overflow above
    // 596523 hours. Two hours give now plus 7200 seconds.
    SendPushRequest(type, content, title, std::int64_t{hours} * 3600 + NowSeconds(), 0, 0,
                    "[ChannelMgr]SendOncePush 推送消息将于：");
}

void ChannelMgr::SendPush(const std::string& type, const std::string& content, const std::string& title,
                          std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t interval) {
    const DateTime now = ServerTimeMgr::GetNow();
    // Midnight of the current server day, made by keeping only the date, so the days, hours and
    // minutes name a clock time and not a delay.
    const auto base = static_cast<std::int64_t>(ServerTimeMgr::DateTimeToTimestamp(DateTime(now.Year(), now.Month(), now.Day())));
    // One day, 9 hours and 30 minutes make 86400 + 32400 + 1800 = 120600 seconds after today's
    // midnight, which is 09:30 tomorrow. The result is not compared with the current time.
    const std::int64_t start = std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + base;
    // 1296000 seconds are 15 days, so a repeating push ends 15 days after today's midnight,
    // whatever its start.
    SendPushRequest(type, content, title, start, interval, base + 1296000, "[ChannelMgr]SendPush 推送消息将于：");
}

void ChannelMgr::ClearPush(const std::vector<std::string>& types) {
    C2S_clear_push message;
    message.data.emplace();
    message.data->types = types;
    Port<ChannelMgrSendPort>::Get().Send(message);
    LogUtil::Log("[ChannelMgr]清除推送");
}

void ChannelMgr::OnS2CPush(const BaseS2CJsonProto& message) {
    // The reply is only logged; no state here depends on it.
    LogUtil::Log("[ChannelMgr]响应推送回调 msg: " + message.GetRawJson());
}

// ---- Install attribution.

void ChannelMgr::OnSendAdwords() {
    BaseChannel* current = Current();
    if (current == nullptr) return;
    const std::string referrer = current->GetAdWords();
    // An empty referrer means there is no attribution to report, so no message is sent.
    if (referrer.empty()) return;
    C2S_adwords message;
    message.data.emplace();
    message.data->referrer = referrer;
    Port<ChannelMgrSendPort>::Get().Send(message);
    LogUtil::Log("[ChannelMgr]OnSendAdwords adwords:" + referrer);
}

// The payload is ignored: the message is just a signal to read the referrer from the channel.
void ChannelMgr::OnSendAdwordsMsg(const std::any& /*param*/) { OnSendAdwords(); }

void ChannelMgr::ReportSdkChannel() {
    // Read from the stored preference and not from memory, so a channel saved in an earlier launch
    // can be reported again at each main scene start.
    const std::string sdkChannel = PrefsUtil::ReadString(kSdkChannelKey);
    if (sdkChannel.empty()) return;
    // Without a session the value stays in the preferences for a later call.
    if (UserSessionCtrl* session = UserSessionCtrl::Instance()) session->SetStatus("sdkChannel", sdkChannel);
}

// ---- Raw channel messages.

void ChannelMgr::OnReportError(const std::any& param) {
    if (BaseChannel* current = Current()) current->ReportError(TextOf(param));
}

void ChannelMgr::OnSdkChannel(const std::any& param) {
    const std::string sdkChannel = TextOf(param);
    // Matched without regard to case, so "Organic" is ignored as well. An ignored answer leaves a
    // channel stored earlier in place.
    if (sdkChannel.empty() || Lower(sdkChannel) == "organic") return;
    // Written before the report, because ReportSdkChannel takes its value from the preferences.
    PrefsUtil::WriteString(kSdkChannelKey, sdkChannel);
    ReportSdkChannel();
}

void ChannelMgr::OnLoginBindToken(const std::any& param) {
    Repost<channel::FirebaseUserInfo>(param, ChannelMsg::OnLoginBindToken, "OnLoginBindToken", "FirebaseUserInfo");
}
void ChannelMgr::OnHandlePurchase(const std::any& param) {
    Repost<channel::PurchaseData>(param, ChannelMsg::OnHandlePurchase, "OnHandlePurchase", "PurchaseData");
}
void ChannelMgr::OnBillingSubscribePurchased(const std::any& param) {
    Repost<channel::PurchaseData>(param, ChannelMsg::OnBillingSubscribePurchased, "OnBillingSubscribePurchased", "PurchaseData");
}
void ChannelMgr::OnBillingIapPurchased(const std::any& param) {
    Repost<channel::IapPurchaseData>(param, ChannelMsg::OnBillingIapPurchased, "OnBillingIapPurchased", "IapPurchaseData");
}

// Bound to the ad messages the game has no use for, so they have a handler but change nothing.
void ChannelMgr::OnIgnored(const std::any& /*param*/) {}

void ChannelMgr::OnShowToast(const std::any& param) {
    // A payload that is not text reaches the toast as an empty string.
    if (BaseChannel* current = Current()) current->Toast(TextOf(param));
}

void ChannelMgr::ShowFrameTips(std::string_view text) { AppFacade::PostChannelNotice(std::string(text)); }
void ChannelMgr::HideWaitMask() { AppFacade::CloseGameLoading(); }

}  // namespace tovrane
