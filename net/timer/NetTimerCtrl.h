#pragma once
// Countdowns that fire a named message (the callback record's `tag` on StringDispatcher), also
// across restarts. A timer is local (counted here once a second; persisted ones wait in the
// preference record) or server-kept (added with C2S_timer_add, fired by S2C_timer_out). The
// store is synchronised with the server once per process, when the preferences are ready.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/Timer.h"
#include "net/protocol/ProtoRecords.h"
#include "net/timer/NetTimerData.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class NetTimerModel;

class NetTimerCtrl : public BaseCtrl {
public:
    using SyncCallback = std::function<void()>;
    using Sender = std::function<bool(const BaseC2SJsonProto&)>;

    // The live controller, between its init and its dispose.
    static NetTimerCtrl* Instance() { return instance_; }
    // Replaces the session's Send (tests, stand-ins); empty restores it.
    static void SetSender(Sender sender);

    NetTimerPtr AddTimer(std::int32_t timeout, const TimerCallBackData& callbackData, bool outlineRun);
    NetTimerPtr AddLocalTimer(std::int32_t timeout, const TimerCallBackData& callbackData);
    bool ExtendTimer(std::string_view id, std::int32_t seconds);
    NetTimerPtr GetTimer(std::string_view id) const;
    void DeleteTimer(std::string_view id);
    // `ids` none asks for every timer; the callback runs when the reply to this request arrives.
    bool SyncTimers(const std::optional<std::vector<std::string>>& ids, SyncCallback callback);
    bool IsSynced() const { return synced; }

    std::int32_t MinTimeout() const { return minTimeout; }
    std::int32_t MaxCount() const { return maxCount; }
    std::size_t PendingSyncCount() const { return pendingSyncCallbacks.size(); }
    NetTimerModel* Model() const { return model; }

    void OnPreferencesReady(const std::any& param);
    void OnTick(TimerTask& task);
    void OnTimerSync(const BaseS2CJsonProto& message);
    void OnTimerOut(const BaseS2CJsonProto& message);
    void OnTimerAdded(const BaseS2CJsonProto& message);
    void OnTimerDeleted(const BaseS2CJsonProto& message);

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    NetTimerPtr CreateTimer(bool isLocal, bool outlineRun, std::int32_t timeout,
                            const TimerCallBackData& callbackData) const;
    bool SendAdd(const NetTimerData& timer);
    bool SendDelete(std::string_view id);
    bool SendDelete(const std::vector<std::string>& ids);
    bool Send(const BaseC2SJsonProto& message);
    void Fire(const TimerData& timerData);

    static inline NetTimerCtrl* instance_ = nullptr;

    NetTimerModel* model = nullptr;
    std::string idPrefix = "NetTimer";
    std::int32_t minTimeout = 60;
    std::int32_t maxCount = 30;
    bool synced = false;
    TimerTaskPtr loopTask;
    std::vector<SyncCallback> pendingSyncCallbacks;
    // Made once and reused for every request and firing.
    C2S_timer_sync syncMessage;
    C2S_timer_add addMessage;
    C2S_timer_del delMessage;
    std::vector<std::string> oneId;
    TimerData firing;
    std::vector<NetTimerPtr> expired;
};

}  // namespace tovrane
