/*
 * Turns the arrival of loaded preferences into day bookkeeping and delayed announcements.
 * PreferencesMgr::LoadFromLogin raises PreferencesReady, whose handler updates the counters
 * through the store's setters; messages meant for the main screen wait in pendingMsgs until
 * ShowSceneStep2 flushes them.
 */
#include "net/prefs/PreferencesDataReadyCtrl.h"

#include <string>
#include <utility>

#include "framework/message/Dispatchers.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/prefs/PreferencesMgr.h"

namespace tovrane {

void PreferencesDataReadyCtrl::Listen(Subscriptions& on) {
    on.To<&PreferencesDataReadyCtrl::OnPreferencesReady>(*ctrlDispatcher, CtrlMsg::PreferencesReady, this);
    on.To<&PreferencesDataReadyCtrl::FlushPendingMsgs>(*ctrlDispatcher, CtrlMsg::ShowSceneStep2, this);
}

void PreferencesDataReadyCtrl::OnPreferencesReady(const std::any& /*param*/) {
    UpdateDayCounters();
    auto* prefs = PreferencesMgr::Instance();
    prefs->gameStartCount(prefs->gameStartCount() + 1);
}

void PreferencesDataReadyCtrl::UpdateDayCounters() {
    auto* prefs = PreferencesMgr::Instance();
    std::string today = ServerTimeMgr::FormatDay(ServerTimeMgr::TimestampToDateTime(prefs->LoginNow()));
    // With a stored count of 3, another login on the same day gives 4; on a different day it gives
    // 1, as this login is itself the first.
    if (today == prefs->date()) {
        prefs->loginGameTodayTimes(prefs->loginGameTodayTimes() + 1);
    } else {
        prefs->date(today);
        pendingMsgs.push_back(CtrlMsg::NewDay);
        prefs->loginGameTodayTimes(1);
        Port<NewDayPort>::Get().MarkNewDay();
    }
    // Tested for difference, not growth, so a lower count is taken over and announced too.
    if (prefs->LoginDays() != prefs->lastLoginDays()) {
        prefs->lastLoginDays(prefs->LoginDays());
        pendingMsgs.push_back(CtrlMsg::NewLoginDay);
        ctrlDispatcher->Dispatch(CtrlMsg::LoginDaysChanged);
    }
}

void PreferencesDataReadyCtrl::FlushPendingMsgs(const std::any& /*param*/) {
    // Taken out first, so a listener that queues again starts a fresh list.
    auto msgs = std::move(pendingMsgs);
    pendingMsgs.clear();
    for (CtrlMsgId id : msgs) ctrlDispatcher->Dispatch(id);
}

}  // namespace tovrane
