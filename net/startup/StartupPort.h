#pragma once
// What the start-up pop-up flow asks of modules beside or above it: the common helper, the
// check-in data holder, the task configuration model and the channel. Its own bodies are the
// flow's behaviour: the common helper answers directly; the features not built yet take no part.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct StartupPort {
    TOVRANE_PORT(StartupPort, optional);

    // Init of the common helper, the check-in data holder and the task configuration model, at
    // PreferencesReady (the player-info holder, PlayerInviteInfo, is started here).
    virtual void InitCommonHelper();
    virtual void InitCheckInData() {}
    virtual void InitTaskConfig() {}

    // A check-in can be taken now.
    virtual bool IsCheckInAvailable() { return false; }
    // A VIP purchase runs until the server's now or later.
    virtual bool IsVip();
    // Away long enough for the offline pop-up: `offline_timestamp` > 0 and more than 300 s before
    // the server's now.
    virtual bool IsLongOffline();
    // The gifts switch of the player's info (`basic.gifts_switch`).
    virtual bool IsGiftsOpen();
    // Asks the current channel for the subscription purchase history.
    virtual void QuerySubscriptions() {}
    // Reports a count for a task kind to the task configuration model.
    virtual void ReportTaskCount(const std::string& /*kind*/, std::int32_t /*count*/) {}
};

}  // namespace tovrane
