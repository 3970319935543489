#pragma once
// What the player-info and balance code needs of the modules beside or above it. Each port is
// filled at start-up by whoever owns the other side; its own bodies are the behaviour without it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct BaseC2SJsonProto;

// The preferences store (net/prefs fills it).
struct InfoStorePort {
    TOVRANE_PORT(InfoStorePort, required);

    // `acc_credit`, and its setter (which announces and queues it). Without the store: not kept.
    virtual std::int32_t AccCredit() { return 0; }
    virtual void SetAccCredit(std::int32_t) {}
    // The live `moduleControlDict` of the preferences record, and its mark-changed. Null: no
    // module has been used today and nothing is counted.
    virtual std::map<std::string, std::int32_t>* ModuleControlDict() { return nullptr; }
    virtual void MarkModuleControlDictChanged() {}
};

// The session and the weak-network controller's offline check (the app fills it).
struct InfoSessionPort {
    TOVRANE_PORT(InfoSessionPort, required);

    // Without the weak-network controller: offline unless the session is online.
    virtual bool IsOfflineBlocked();
    virtual bool Send(const BaseC2SJsonProto& message);
};

// The channel (the app fills it).
struct InfoChannelPort {
    TOVRANE_PORT(InfoChannelPort, required);

    // The push token the channel bridge reports.
    virtual std::string PushToken() { return {}; }
    // The spend report ("fb_mobile_spent_credits").
    virtual void ReportCurrencySpent(std::string_view /*kind*/, const std::string& /*from*/, float /*value*/) {}
};

}  // namespace tovrane
