#pragma once
// What the start-up pop-up flow asks of modules beside or above it: the common helper, the
// check-in data holder, the task configuration model and the channel. Filled at start-up by their
// owners; an unset hook answers the default named beside it.
#include <cstdint>
#include <functional>
#include <string>

namespace tovrane {

struct StartupHooks {
    // Init of the common helper, the check-in data holder and the task configuration model, at
    // PreferencesReady (the player-info holder, PlayerInviteInfo, is started here). Unset: nothing.
    static inline std::function<void()> InitCommonHelper;
    static inline std::function<void()> InitCheckInData;
    static inline std::function<void()> InitTaskConfig;

    // A check-in can be taken now. Unset: false.
    static inline std::function<bool()> IsCheckInAvailable;
    // A VIP purchase runs until the server's now or later. Unset: false.
    static inline std::function<bool()> IsVip;
    // Away long enough for the offline pop-up. Unset: `offline_timestamp` > 0 and more than 300 s
    // before the server's now.
    static inline std::function<bool()> IsLongOffline;
    // The gifts switch of the player's info. Unset: `basic.gifts_switch` of the info record.
    static inline std::function<bool()> IsGiftsOpen;
    // Asks the current channel for the subscription purchase history. Unset: nothing.
    static inline std::function<void()> QuerySubscriptions;
    // Reports a count for a task kind to the task configuration model. Unset: not kept.
    static inline std::function<void(const std::string& kind, std::int32_t count)> ReportTaskCount;

    static void Clear();
};

}  // namespace tovrane
