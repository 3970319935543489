#pragma once
// The values the basic-info bar shows that live in the preferences store and the exchange tables,
// above or beside this library; filled at start-up. An unset hook answers the default beside it.
#include <cstdint>
#include <functional>
#include <string>

namespace tovrane {

struct BasicInfoHooks {
    // The coin balance as shown. Unset: "0".
    static inline std::function<std::string()> CoinsText;
    // The player's level and its progress (0..1). Unset: 1 and 0.
    static inline std::function<std::int32_t()> Level;
    static inline std::function<double()> LevelProgress;
    // The cash currency's sign. Unset: "$".
    static inline std::function<std::string()> CurrencyText;
    // Whether the diamond reminder is due (gift switch on, 12 hours since it was last opened, enough
    // diamonds to exchange). Unset: never.
    static inline std::function<bool()> DiamondReminderDue;
    // Whether the Google Play card amount shows. Unset: the card feature's switch.
    static inline std::function<bool()> GPCardShown;

    static std::string Coins();
    static std::int32_t CurrentLevel();
    static double CurrentLevelProgress();
    static std::string Currency();
    static bool ReminderDue();
    static bool ShowGPCard();
};

}  // namespace tovrane
