/*
 * Runs countdowns and turns finished ones into messages named by their callback tag. When the
 * preferences are ready, OnPreferencesReady sends a sync request and starts a one-second loop; the
 * first good reply fills the store with the server's timers, loads the persisted ones and
 * announces NetTimersReady. Local timers expire in OnTick and server-kept ones in OnTimerOut, and
 * both paths end in Fire. Sync replies carry no link to their request here, so callbacks are
 * matched to them purely by order.
 */
#include "net/timer/NetTimerCtrl.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "framework/log/LogUtil.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/time/TimerUtil.h"
#include "framework/time/UniqueIdUtil.h"
#include "net/session/WSNetMgr.h"
#include "net/timer/NetTimerModel.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {


// Built on first use and shared by all controllers, so a sender set before a controller exists
// still applies to it.
NetTimerCtrl::Sender& CurrentSender() {
    static NetTimerCtrl::Sender sender;
    return sender;
}

}  // namespace

void NetTimerCtrl::SetSender(Sender sender) { CurrentSender() = std::move(sender); }

void NetTimerCtrl::OnInit() {
    instance_ = this;
    // Without a model the controller stays registered but idle: AddTimer and GetTimer return null
    // and OnTick does nothing.
    model = moduleMgr != nullptr ? moduleMgr->GetModel<NetTimerModel>("NetTimerModel") : nullptr;
    if (model == nullptr) LogUtil::LogError("[NetTimerCtrl] no NetTimerModel");
}

void NetTimerCtrl::OnDispose() {
    // The loop is bound to this controller, so it goes with it (a restart makes a new one).
    if (loopTask) loopTask->Kill();
    loopTask.reset();
    // Cleared only while it still points here, so disposing an old controller after a new one was
    // initialised leaves the new one reachable.
    if (instance_ == this) instance_ = nullptr;
}

void NetTimerCtrl::Listen(Subscriptions& on) {
    on.ToPriority<&NetTimerCtrl::OnPreferencesReady>(*ctrlDispatcher, CtrlMsg::PreferencesReady, this);
    on.To<&NetTimerCtrl::OnTimerAdded>(*wsNetDispatcher, "S2C_timer_add", this);
    on.To<&NetTimerCtrl::OnTimerDeleted>(*wsNetDispatcher, "S2C_timer_del", this);
    on.To<&NetTimerCtrl::OnTimerOut>(*wsNetDispatcher, "S2C_timer_out", this);
    on.To<&NetTimerCtrl::OnTimerSync>(*wsNetDispatcher, "S2C_timer_sync", this);
}

bool NetTimerCtrl::Send(const BaseC2SJsonProto& message) {
    if (auto& sender = CurrentSender()) return sender(message);
    return WSNetMgr::Instance()->Send(message);
}

NetTimerPtr NetTimerCtrl::CreateTimer(bool isLocal, bool outlineRun, std::int32_t timeout,
                                      const TimerCallBackData& callbackData) const {
    auto timer = std::make_shared<NetTimerData>();
    std::int64_t start = ServerTimeMgr::Instance()->GetLastServerTime();
    std::int64_t device = ServerTimeMgr::GetLocalTimestamp();
    // Within 30 seconds of the last server time the device clock is used instead. With a server
    // time of 1000, a device time of 1020 gives a start of 1020, while 1030 is too far off and
    // gives 1000.
    if (std::llabs(device - start) < 30) start = device;
    timer->id = UniqueIdUtil::NewId(idPrefix);
    timer->startTimeStamp = start;
    timer->timeout = timeout;
    timer->elapsed = 0;
    timer->isLocal = isLocal;
    timer->outlineRun = outlineRun;
    timer->data = callbackData;
    return timer;
}

NetTimerPtr NetTimerCtrl::AddTimer(std::int32_t timeout, const TimerCallBackData& callbackData, bool outlineRun) {
    if (model == nullptr) return nullptr;
    // Before the first sync every timer is local, because the server's limits have not arrived.
    // With the starting limits of 60 and 30, a 59-second timer stays local, and a 60-second one
    // goes to the server only if outlineRun is set and fewer than 30 are held there.
    bool serverKept = outlineRun && synced && timeout >= minTimeout &&
                      model->ServerCount() < static_cast<std::size_t>(maxCount);
    auto timer = CreateTimer(!serverKept, outlineRun, timeout, callbackData);
    LogUtil::LogFormat(serverKept ? "[NetTimerCtrl] Net Timer Add {0}" : "[NetTimerCtrl] Timer Add {0}",
                       timer->ToString());
    // A server-kept timer the server never heard of would never fire: it is counted here instead.
    if (serverKept && !SendAdd(*timer)) {
        LogUtil::LogWarning("[NetTimerCtrl] add not sent, kept local: " + timer->id);
        // Must be set before Add, which picks the list from isLocal; as a local timer it is also
        // persisted.
        timer->isLocal = true;
    }
    if (!model->Add(timer, true)) {
        LogUtil::LogError("[NetTimerCtrl] Timer Error, id repeat!");
        return nullptr;
    }
    return timer;
}

NetTimerPtr NetTimerCtrl::AddLocalTimer(std::int32_t timeout, const TimerCallBackData& callbackData) {
    if (model == nullptr) return nullptr;
    // Never written to the preference record, so a timer made here does not survive a restart.
    auto timer = CreateTimer(true, false, timeout, callbackData);
    if (!model->Add(timer, false)) {
        LogUtil::LogError("[NetTimerCtrl] id repeat!");
        return nullptr;
    }
    return timer;
}

bool NetTimerCtrl::ExtendTimer(std::string_view id, std::int32_t seconds) {
    // Zero succeeds before the lookup, so true here does not show that the timer exists.
    if (seconds == 0) return true;
    auto timer = GetTimer(id);
    // A timer that has used up its time cannot be revived, even if it is still in the store.
    if (!timer || timer->elapsed >= timer->timeout) return false;
    timer->timeout += seconds;
    // Seconds may be negative. With a minimum of 60, taking 50 from a 100-second server timer
    // leaves 50, so it is counted locally from now on. Taking 100 leaves 0, which is raised to 1;
    // if 40 seconds have already elapsed, the next tick fires it.
    if (timer->timeout <= minTimeout) {
        if (timer->timeout <= 0) timer->timeout = 1;
        if (timer->isLocal) {
            model->MarkPersistedChanged();
            return true;
        }
        // MoveToLocal sets isLocal on this same shared object, so the check below does not add the
        // timer to the server again right after its deletion was requested.
        model->MoveToLocal(id);
        SendDelete(id);
    }
    // Sends the whole new timeout, not the time left, under the unchanged id.
    if (!timer->isLocal) SendAdd(*timer);
    model->MarkPersistedChanged();
    return true;
}

NetTimerPtr NetTimerCtrl::GetTimer(std::string_view id) const {
    if (id.empty() || model == nullptr) return nullptr;
    return model->Get(id);
}

void NetTimerCtrl::DeleteTimer(std::string_view id) {
    if (model == nullptr) return;
    auto timer = model->Remove(id);
    // The removed pointer still tells who kept the timer; local ones need no message to the
    // server.
    if (timer && !timer->isLocal) SendDelete(id);
}

bool NetTimerCtrl::SendAdd(const NetTimerData& timer) {
    // The record is created once and then overwritten, so a field not assigned here would keep the
    // previous timer's value.
    auto& data = addMessage.data ? *addMessage.data : addMessage.data.emplace();
    data.id = timer.id;
    data.timeout = timer.timeout;
    data.data = timer.data;
    bool sent = Send(addMessage);
    LogUtil::Log("[NetTimerCtrl]SendProto_TimerAdd");
    return sent;
}

bool NetTimerCtrl::SendDelete(std::string_view id) {
    oneId.clear();
    oneId.emplace_back(id);
    return SendDelete(oneId);
}

bool NetTimerCtrl::SendDelete(const std::vector<std::string>& ids) {
    auto& data = delMessage.data ? *delMessage.data : delMessage.data.emplace();
    data.ids = ids;
    bool sent = Send(delMessage);
    LogUtil::Log("[NetTimerCtrl]SendProto_TimeDel");
    return sent;
}

bool NetTimerCtrl::SyncTimers(const std::optional<std::vector<std::string>>& ids, SyncCallback callback) {
    auto& data = syncMessage.data ? *syncMessage.data : syncMessage.data.emplace();
    data.ids = ids;
    // The callback is queued only after a successful send, and even when it is empty. Each reply
    // takes one entry from the front, so a missing or extra entry would shift all later replies to
    // the wrong callbacks.
    if (!Send(syncMessage)) return false;
    pendingSyncCallbacks.push_back(std::move(callback));
    LogUtil::Log("[NetTimeCtrl]SendProto_TimerSync");
    return true;
}

void NetTimerCtrl::OnPreferencesReady(const std::any& /*param*/) {
    // The running loop also marks start-up as done: a repeated PreferencesReady neither syncs
    // again nor makes each second count twice.
    if (loopTask) return;
    LogUtil::Log("[NetTimerCtrl]OnSyncTimer");
    SyncTimers(std::nullopt, nullptr);
    loopTask = TimerUtil::ScaledTimer()->AddLoopTimer(1.0f, TimerTask::Callback::Bind<&NetTimerCtrl::OnTick>(this));
}

void NetTimerCtrl::OnTick(TimerTask& /*task*/) {
    if (model == nullptr) return;
    expired.clear();
    for (const auto& timer : model->LocalTimers()) {
        // Counting comes before comparing, so a timeout of 3 fires on the third tick and a timeout
        // of 0 on the first.
        ++timer->elapsed;
        if (timer->elapsed >= timer->timeout) expired.push_back(timer);
    }
    // Gathered first: firing may add or remove timers, and the walk above must not see that.
    for (const auto& timer : expired) {
        // Taken out of the store and the record before firing, so a listener that looks the id up
        // finds it gone. The pointer in expired keeps the timer alive meanwhile.
        model->Remove(timer->id, true);
        TimerData copy;
        copy.id = timer->id;
        copy.timeout = timer->timeout;
        copy.elapsed = timer->elapsed;
        copy.data = timer->data;
        Fire(copy);
    }
    expired.clear();
    // Counted only to keep elapsed current for callers and for ExtendTimer; expiry of these timers
    // waits for OnTimerOut.
    for (const auto& timer : model->ServerTimers()) ++timer->elapsed;
}

void NetTimerCtrl::Fire(const TimerData& timerData) {
    // The tag lives in the callback record, so a timer without one has no message to send and is
    // only logged.
    if (!timerData.data) {
        LogUtil::LogFormat("[NetTimeCtrl] TimeData is not TimeCallBackData, data:{0}", "null");
        return;
    }
    // Listeners get a copy of the whole TimerCallBackData inside the std::any, and must cast to
    // that type.
    StringDispatcher::Instance().Dispatch(timerData.data->tag, std::any(*timerData.data));
    LogUtil::LogFormat("[NetTimeCtrl] TimerComplete id={0} timeout={1}", timerData.id, timerData.timeout);
}

void NetTimerCtrl::OnTimerSync(const BaseS2CJsonProto& message) {
    const auto* sync = dynamic_cast<const S2C_timer_sync*>(&message);
    if (sync == nullptr) {
        LogUtil::LogError("[NetTimeCtrl]pack is not S2C_timer_sync");
        return;
    }
    if (!sync->Err().empty()) {
        LogUtil::Log("[NetTimeCtrl] Sync Err:" + sync->Err());
        // This reply answers the oldest request; left queued, it would make every later reply
        // call the callback of the request before its own.
        if (!pendingSyncCallbacks.empty()) pendingSyncCallbacks.erase(pendingSyncCallbacks.begin());
        return;
    }
    if (sync->data) {
        // From here on the server's limits replace the starting ones in AddTimer and ExtendTimer.
        minTimeout = sync->data->min_timeout;
        maxCount = sync->data->max_count;
        std::size_t i = 0;
        for (const auto& entry : sync->data->timers) {
            if (!entry) {
                LogUtil::LogError("[NetTimerCtrl] pack error,timers null cnt:" + std::to_string(i));
            } else if (!entry->data || entry->timeout < 0) {
                LogUtil::LogErrorFormat("[NetTimerCtrl] sync timer {0} skipped: {1}", entry->id,
                                        !entry->data ? "no data" : "negative timeout");
            } else if (model != nullptr) {
                auto timer = std::make_shared<NetTimerData>();
                timer->id = entry->id;
                timer->isLocal = false;
                timer->outlineRun = true;
                timer->startTimeStamp = 0;
                timer->timeout = entry->timeout;
                timer->elapsed = entry->elapsed;
                timer->data = entry->data;
                // The first good reply adds timers. Later replies only refresh those already held,
                // because UpdateServer ignores unknown ids.
                if (!synced) {
                    model->Add(timer, true);
                } else {
                    model->UpdateServer(timer);
                }
            }
            // Skipped entries are counted too, so the number logged for a null entry is its
            // position in the reply.
            ++i;
        }
    }
    if (!synced) {
        // Loading and setting synced come before the message, so its listeners can find timers
        // from earlier runs and can already add server-kept ones.
        if (model != nullptr) model->LoadPersisted();
        synced = true;
        ctrlDispatcher->Dispatch(CtrlMsg::NetTimersReady);
    }
    SyncCallback callback;
    if (!pendingSyncCallbacks.empty()) {
        // Moved out and erased before the call, so a callback that starts another sync does not
        // disturb the queue entry being handled.
        callback = std::move(pendingSyncCallbacks.front());
        pendingSyncCallbacks.erase(pendingSyncCallbacks.begin());
    }
    LogUtil::Log("[NetTimeCtrl]NetTimer Sync");
    if (callback) callback();
}

void NetTimerCtrl::OnTimerOut(const BaseS2CJsonProto& message) {
    const auto* out = dynamic_cast<const S2C_timer_out*>(&message);
    if (out == nullptr || !out->data) {
        LogUtil::LogError("[NetTimeCtrl]pack data is not S2C_timer_out");
        return;
    }
    // The message itself carries the callback data, so the timer fires even if the store does not
    // hold its id.
    if (model != nullptr) model->Remove(out->data->id, false);
    firing.id = out->data->id;
    firing.timeout = out->data->timeout;
    // Reported as fully elapsed, whatever the local count had reached.
    firing.elapsed = out->data->timeout;
    firing.data = out->data->data;
    Fire(firing);
}

// Only logs: AddTimer put the timer into the store without waiting for this reply.
void NetTimerCtrl::OnTimerAdded(const BaseS2CJsonProto& message) {
    const auto* added = dynamic_cast<const S2C_timer_add*>(&message);
    if (added == nullptr || !added->data) {
        LogUtil::LogError("[NetTimeCtrl]pack is not SC2_timer_add");
        return;
    }
    LogUtil::LogFormat("[NetTimeCtrl]time add, Current Time Cnt {0}", added->data->timer_cnt);
}

// Only logs as well; the store was already changed when the delete request went out.
void NetTimerCtrl::OnTimerDeleted(const BaseS2CJsonProto& message) {
    const auto* deleted = dynamic_cast<const S2C_timer_del*>(&message);
    if (deleted == nullptr) {
        LogUtil::LogError("[NetTimeCtrl]pack is not S2C_timer_del");
        return;
    }
    if (!deleted->Err().empty()) {
        LogUtil::LogError("[NetTimeCtrl] del err:" + deleted->Err());
        return;
    }
    LogUtil::LogFormat("[NetTimeCtrl]time del,Current Time Cnt {0}", deleted->data ? deleted->data->timer_cnt : 0);
}

}  // namespace tovrane
