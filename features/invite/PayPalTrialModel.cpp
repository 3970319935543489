/*
 * Copies the trial's limits out of the held login answer when the main scene is ready, then
 * answers from them and from the progress fields whether the trial is open and can be redeemed.
 * OnGameStart finds and parses the configuration, Apply stores it, and the queries change nothing.
 * Until a configuration has been applied firstRedeemUsd is 0, which keeps the trial closed.
 */
#include "features/invite/PayPalTrialModel.h"

#include <algorithm>
#include <cmath>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/Subscriptions.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"
#include "net/common/CommonHelper.h"
#include "net/model/LoginModel.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(PayPalTrialConf, ads_cooldown_time, ads_daily_limit, ads_cooling_time_threshold, ads_reduce_time,
                    first_redeem_usd, require_friends_count, require_online_time)

std::int32_t PayPalTrialModel::HoursToSeconds(double hours) {
    const double seconds = std::trunc(hours * 60.0 * 60.0);
    // NaN and infinity become 0. The clamp below must stay ahead of the cast, since casting a
    // double outside the int32 range is undefined. 1.5 hours gives 5400.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<std::int32_t>(std::clamp(seconds, -2147483648.0, 2147483647.0));
}

void PayPalTrialModel::OnGameStart(const std::any& /*param*/) {
    const LoginModel* login = LoginModel::Registered();
    if (login == nullptr || !login->loginData || !login->loginData->conf || !login->loginData->conf->paypal_trial) return;
    const auto& tree = login->loginData->conf->paypal_trial->get();
    auto conf = JsonUtil::FromJsonObject<PayPalTrialConf>(tree);
    // On a failed parse the fields keep the values they had.
    if (!conf) {
        LogUtil::LogError("[PayPalTrialModel] OnGameStart() conf unreadable: " + JsonUtil::Dump(tree));
        return;
    }
    LogUtil::Log("[PayPalTrialModel] OnGameStart() conf:" + JsonUtil::ToJson(*conf));
    Apply(*conf);
}

void PayPalTrialModel::Apply(const PayPalTrialConf& conf) {
    adsCooldownTime = conf.ads_cooldown_time;
    adsDailyLimit = conf.ads_daily_limit;
    adsCoolingThresholdSeconds = HoursToSeconds(conf.ads_cooling_time_threshold);
    adsReduceTime = conf.ads_reduce_time;
    firstRedeemUsd = conf.first_redeem_usd;
    requireFriendsCount = conf.require_friends_count;
    requireOnlineSeconds = HoursToSeconds(conf.require_online_time);
}

bool PayPalTrialModel::IsTrialOpen() const {
    return !isGot && CommonHelper::Instance()->IsGiftsOpen() && firstRedeemUsd > 0;
}

std::int32_t PayPalTrialModel::OnlineDoneCount() const {
    // Done from the very second of onlineDoneTime: with 1000 stored, server time 999 leaves 1 and
    // gives 0, while 1000 leaves 0 and gives 1.
    return onlineDoneTime - ServerTimeMgr::Instance()->GetServerTime() < 1 ? 1 : 0;
}

std::int32_t PayPalTrialModel::FriendCount() const {
    return friends ? static_cast<std::int32_t>(friends->size()) : 0;
}

bool PayPalTrialModel::CanRedeem() const {
    return !isGot && IsTrialOpen() && OnlineDoneCount() > 0 && FriendCount() >= requireFriendsCount;
}

bool PayPalTrialModel::IsOnlineNearlyDone() const {
    // With a threshold of 1800 and 7200 required, this turns true at 5400 valid seconds and stays
    // true beyond the requirement.
    return adsCoolingThresholdSeconds >= requireOnlineSeconds - validOnlineTime;
}

void PayPalTrialModel::AddListener() {
    Subscriptions::Run(Subscriptions::Verb::Subscribe, [this](Subscriptions& on) {
        on.To<&PayPalTrialModel::OnGameStart>(CtrlDispatcher::Instance(), CtrlMsg::MainSceneReady, this);
    });
}

void PayPalTrialModel::RemoveListener() {
    Subscriptions::Run(Subscriptions::Verb::Unsubscribe, [this](Subscriptions& on) {
        // Must name the same handler, dispatcher and id as AddListener, so that what was
        // subscribed is what gets removed.
        on.To<&PayPalTrialModel::OnGameStart>(CtrlDispatcher::Instance(), CtrlMsg::MainSceneReady, this);
    });
}

}  // namespace tovrane
