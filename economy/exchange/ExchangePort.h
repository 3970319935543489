#pragma once
// What the cash-out utilities ask of parts beside or above them: whether the VIP subscription is
// active (the shop), the build type of the exchange clock and the device language (the channel),
// and the PayPal counter fly of the main game. Its own bodies are the behaviour without the other
// side: not VIP, the configured build type, the channel port's language, and a fly with no window
// to fly to (done at once). The app fills it at start-up.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/money/Money.h"
#include "framework/port/Port.h"

namespace tovrane {

struct ExchangePort {
    TOVRANE_PORT(ExchangePort, required);

    // The channel's build types.
    enum class BuildType : std::int32_t { Debug = 1, DebugFormal = 2, Release = 3, All = 4 };

    virtual bool IsVipActive() { return false; }
    virtual BuildType GetBuildType();
    // A code such as "en_US" or "@in"; the empty text when there is none.
    virtual std::string DeviceLanguage();
    // The main game's PayPal reward fly of `amount` into its counter; `done` when it has landed.
    virtual void ShowPayPalRewardAnim(const std::function<void()>& done, Money amount);
};

}  // namespace tovrane
