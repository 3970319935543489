#pragma once
// The values the basic-info bar shows that live in the preferences store and the exchange tables,
// above or beside this library. Its own bodies are the bar's defaults until those features fill it.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct BasicInfoPort {
    TOVRANE_PORT(BasicInfoPort, optional);

    // The coin balance as shown.
    virtual std::string CoinsText() { return "0"; }
    // The player's level and its progress (0..1).
    virtual std::int32_t Level() { return 1; }
    virtual double LevelProgress() { return 0.0; }
    // The cash currency's sign.
    virtual std::string CurrencyText() { return "$"; }
    // Whether the diamond reminder is due (gift switch on, 12 hours since it was last opened, enough
    // diamonds to exchange).
    virtual bool DiamondReminderDue() { return false; }
    // Whether the Google Play card amount shows: the card feature's switch.
    virtual bool GPCardShown();
};

}  // namespace tovrane
