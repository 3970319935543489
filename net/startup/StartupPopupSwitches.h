#pragma once
// Turns single start-up pop-ups off; all on, and nothing in the app changes them.
namespace tovrane {

struct StartupPopupSwitches {
    static inline bool checkInPopupEnabled = true;
    static inline bool offlinePopupEnabled = true;
    static inline bool vipPopupEnabled = true;
    static inline bool referralPopupEnabled = true;
    static inline bool rafflePopupEnabled = true;

    static void Reset();
};

}  // namespace tovrane
