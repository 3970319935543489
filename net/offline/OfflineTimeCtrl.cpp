/*
 * Measures time away with a server-time stamp kept in the preference store, where 0 means there is
 * nothing to report. Pause and quit write it; resume and the main scene share one handler that
 * reports the span and clears it, so whichever runs first with the store loaded does the work. A
 * separate loop keeps the last-online stamp fresh.
 */
#include "net/offline/OfflineTimeCtrl.h"

#include <cstdint>

#include "framework/log/LogUtil.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/time/TimerMgr.h"
#include "net/prefs/PreferencesMgr.h"

namespace tovrane {

namespace {


// Gives none until the preferences are loaded, so no handler reads or stamps a store that is not
// filled yet.
PreferencesMgr* LoadedStore() {
    auto* prefs = PreferencesMgr::Instance();
    return prefs != nullptr && prefs->IsLoaded() ? prefs : nullptr;
}

}  // namespace

void OfflineTimeCtrl::Listen(Subscriptions& on) {
    auto& app = AppDispatcher::Instance();
    on.To<&OfflineTimeCtrl::OnAppPaused>(app, AppMsg::AppPaused, this);
    // A quit that follows a pause overwrites the stamp with the later time.
    on.To<&OfflineTimeCtrl::OnAppPaused>(app, AppMsg::AppQuit, this);
    on.To<&OfflineTimeCtrl::OnAppResumed>(MainThreadDispatcher::Instance(), MainThreadMsg::AppResumed, this);
    on.To<&OfflineTimeCtrl::OnMainSceneShown>(*ctrlDispatcher, CtrlMsg::MainSceneShownLate, this);
}

void OfflineTimeCtrl::OnDispose() {
    if (onlineTask) {
        // The task leads to the timer made for it, which may already have been destroyed
        // elsewhere, hence the null check.
        if (Timer* timer = onlineTask->timer()) timer->Destroy();
        onlineTask->Kill();
    }
    onlineTask.reset();
    if (instance_ == this) instance_ = nullptr;
}

void OfflineTimeCtrl::OnAppPaused(const std::any& /*param*/) {
    auto* prefs = LoadedStore();
    if (prefs == nullptr) return;
    prefs->offline_timestamp(ServerTimeMgr::Instance()->GetServerTime());
    prefs->FlushAll();
}

void OfflineTimeCtrl::OnAppResumed(const std::any& /*param*/) {
    auto* prefs = LoadedStore();
    if (prefs == nullptr || prefs->offline_timestamp() == 0) return;
    // A stamp of 1000 read at 1600 gives 600 s.
    std::int64_t span = ServerTimeMgr::Instance()->GetServerTime() - prefs->offline_timestamp();
    // A clock set back makes the stamp lie in the future; nobody was away a negative time.
    if (span < 0) {
        LogUtil::LogWarningFormat("[OfflineTimeCtrl] stamp {0} is after now, away time read as 0",
                                  prefs->offline_timestamp());
        span = 0;
    }
    ctrlDispatcher->Dispatch(CtrlMsg::OfflineDuration, std::any(span));
    // Cleared so the same absence is not reported again when the main scene shows after a resume.
    prefs->offline_timestamp(0);
}

void OfflineTimeCtrl::OnMainSceneShown(const std::any& param) {
    OnAppResumed(param);
    // A timer destroyed under the controller (a restart) counts as none.
    if (onlineTask && onlineTask->timer() != nullptr) return;
    Timer* onlineTimer = TimerMgr::Instance()->CreateTimer("OfflineTimeCtrl", TimerTimeType::Time);
    if (onlineTimer == nullptr) return;
    onlineTask = onlineTimer->AddLoopTimer(10.0f, TimerTask::Callback::Bind<&OfflineTimeCtrl::OnOnlineTick>(this));
    // Stamps once right away, since the loop's own first tick is 10 s off.
    OnOnlineTick(*onlineTask);
}

void OfflineTimeCtrl::OnOnlineTick(TimerTask& /*task*/) {
    if (auto* prefs = LoadedStore()) prefs->lastOnline_timestamp(ServerTimeMgr::Instance()->GetServerTime());
}

}  // namespace tovrane
