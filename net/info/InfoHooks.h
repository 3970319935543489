#pragma once
// What the player-info and balance code needs of the modules above or beside it (the preferences
// store, the login model, the weak-network controller, the channel). Each is filled at start-up by
// whoever owns the other side; an unset hook answers the safe default named beside it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/message/JsonProto.h"

namespace tovrane {

struct InfoHooks {
    // The preferences store's `acc_credit`, and its setter (which announces and queues it).
    // Unset: the total is not kept.
    static inline std::function<std::int32_t()> GetAccCredit;
    static inline std::function<void(std::int32_t)> SetAccCredit;

    // The live `moduleControlDict` of the preferences record (made empty on first access), and its
    // mark-changed. Unset or null: no module has been used today and nothing is counted.
    static inline std::function<std::map<std::string, std::int32_t>*()> ModuleControlDict;
    static inline std::function<void()> MarkModuleControlDictChanged;

    // `login_days` of the login model. Unset: 0 (not the first login day).
    static inline std::function<std::int32_t()> LoginDays;

    // The weak-network controller's offline check. Unset: offline unless the session is online.
    static inline std::function<bool()> IsOfflineBlocked;

    // The session's send of a client message. Unset: WSNetMgr::Send.
    static inline std::function<bool(const BaseC2SJsonProto&)> Send;

    // The channel manager's spend report ("fb_mobile_spent_credits"). Unset: not reported.
    static inline std::function<void(std::string_view kind, const std::string& from, float value)>
        ReportCurrencySpent;

    // The push token the channel bridge reports. Unset: the empty text.
    static inline std::function<std::string()> PushToken;

    // The hooks above, through their defaults.
    static bool OfflineBlocked();
    static bool SendMessage(const BaseC2SJsonProto& message);
};

}  // namespace tovrane
