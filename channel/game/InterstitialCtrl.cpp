/*
 * Checks each request against the pacing row and the stored counters, then hands what passes to
 * the channel manager. The counters move through messages, not through the request: a new login
 * day resets them, and the channel's click and close messages raise them. The row is taken when
 * the main scene is ready, so requests before that are refused.
 */
#include "channel/game/InterstitialCtrl.h"

#include <cstdint>
#include <utility>

#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/prefs/PreferencesMgr.h"
#include "services/camera/CameraMgr.h"

namespace tovrane {

namespace {
std::int32_t NowSeconds() { return static_cast<std::int32_t>(ServerTimeMgr::GetLocalTimestamp()); }

// The warning of a refusal, and the caller told.
void Refuse(const std::string& line, const ChannelMgr::ResultCallback& callback) {
    // The callback is borrowed here, so ShowInterstitial moves it only in its last step, after
    // every check that may still need it.
    LogUtil::LogWarning(line);
    if (callback) callback(false);
}
}  // namespace

void InterstitialCtrl::Listen(Subscriptions& on) {
    auto& ctrl = CtrlDispatcher::Instance();
    auto& channel = ChannelDispatcher::Instance();
    on.To<&InterstitialCtrl::OnNewLoginDay>(ctrl, CtrlMsg::NewLoginDay, this);
    on.To<&InterstitialCtrl::OnMainSceneReady>(ctrl, CtrlMsg::MainSceneReady, this);
    on.To<&InterstitialCtrl::OnAdOpen>(channel, ChannelRawMsg::OnInterstitialAdOpen, this);
    on.To<&InterstitialCtrl::OnAdClick>(channel, ChannelRawMsg::OnInterstitialAdClick, this);
    on.To<&InterstitialCtrl::OnAdClose>(channel, ChannelRawMsg::OnInterstitialAdClose, this);
}

void InterstitialCtrl::OnDispose() {
    // Clears the pointer only if it is still this controller, so disposing an old one leaves a
    // newer one reachable.
    if (instance_ == this) instance_ = nullptr;
    pacingRow.reset();
}

void InterstitialCtrl::OnNewLoginDay(const std::any& /*param*/) {
    auto* prefs = PreferencesMgr::Instance();
    prefs->interstitial_TodayShowCount(0);
    // Raises the day that activation is compared with. The timestamp is not reset, so a wait begun
    // before the new day still runs out in full.
    prefs->interstitial_ActiveDay(prefs->interstitial_ActiveDay() + 1);
    prefs->interstitial_TodayClickCount(0);
}

void InterstitialCtrl::OnMainSceneReady(const std::any& /*param*/) {
    // A copy, read again each time the main scene is ready; an empty table clears the row and
    // refuses requests.
    pacingRow = ChannelTables::FirstPacingRow();
    CameraMgr::Instance()->SetRaycastEnabled(true);
}

void InterstitialCtrl::ShowInterstitial(ChannelMgr::ResultCallback callback) {
    // Before the main scene (or with an empty table) there are no rules to pass.
    if (!pacingRow) return Refuse("[InterstitialCtrl] ShowInterstitial() return no pacing row", callback);
    const InterstitialPacing& row = *pacingRow;
    auto* prefs = PreferencesMgr::Instance();
    const std::int32_t activeDay = prefs->interstitial_ActiveDay();
    // Strictly above: with activation 2, day 2 is refused and day 3 passes.
    if (!(activeDay > row.activation))
        return Refuse("[InterstitialCtrl] ShowInterstitial() return ActiveDay: " + std::to_string(activeDay), callback);
    const std::int32_t clicks = prefs->interstitial_TodayClickCount();
    // With intervalInvalid 3, the third click ends the day; a limit of 0 refuses every request.
    if (!(clicks < row.intervalInvalid))
        return Refuse("[InterstitialCtrl] ShowInterstitial() return TodayClickCount: " + std::to_string(clicks), callback);
    const std::int32_t shows = prefs->interstitial_TodayShowCount();
    if (!(shows < row.insertMax))
        return Refuse("[InterstitialCtrl] ShowInterstitial() return TodayShowCount: " + std::to_string(shows), callback);
    // Seconds left to wait, subtracted in 64 bits so the difference cannot overflow. A stored 1000
    // at time 970 gives 30 and is refused; at 1000 it gives 0 and passes.
    const std::int32_t gap = static_cast<std::int32_t>(static_cast<std::int64_t>(prefs->interstitial_TimeStamp()) - NowSeconds());
    if (!(gap < 1))
        return Refuse("[InterstitialCtrl] ShowInterstitial() return timeStampGap: " + std::to_string(gap), callback);
    ChannelMgr::Instance()->ShowCloseInterstitial(std::move(callback));
}

void InterstitialCtrl::OnInterstitialClick() {
    LogUtil::LogWarning("[InterstitialCtrl] OnInterstitialClick() ");
    auto* prefs = PreferencesMgr::Instance();
    prefs->interstitial_TodayClickCount(prefs->interstitial_TodayClickCount() + 1);
}

void InterstitialCtrl::OnInterstitialClose() {
    LogUtil::LogWarning("[InterstitialCtrl] OnInterstitialClose() ");
    auto* prefs = PreferencesMgr::Instance();
    prefs->interstitial_TodayShowCount(prefs->interstitial_TodayShowCount() + 1);
    // Without a row the close still counts, but the wait is 0 and the stored time is simply now.
    const std::int32_t interval = pacingRow ? pacingRow->insertInterval : 0;
    prefs->interstitial_TimeStamp(NowSeconds() + interval);
}

// Opening changes no counter; an interstitial counts toward the daily maximum once it closes.
void InterstitialCtrl::OnAdOpen(const std::any& /*param*/) {}
void InterstitialCtrl::OnAdClick(const std::any& /*param*/) { OnInterstitialClick(); }
void InterstitialCtrl::OnAdClose(const std::any& /*param*/) { OnInterstitialClose(); }

}  // namespace tovrane
