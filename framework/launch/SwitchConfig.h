#pragma once
// Per-feature switches, constants of the build. A feature whose switch is off is inert: its
// window controllers skip their base start and stop, so they never listen, and the model
// operations it gates do nothing.
namespace tovrane {

struct SwitchConfig {
    static constexpr bool EnableActivity = true;
    static constexpr bool EnableBasicInfo = false;
    static constexpr bool EnableBroadcast = true;
    static constexpr bool EnableCheckIn = false;
    static constexpr bool EnableCongratulation = false;
    static constexpr bool EnableInvite = false;
    static constexpr bool EnableLoadingWindow = true;
    static constexpr bool EnableRaffle = true;
    static constexpr bool EnableGameLoadingWindow = true;
    static constexpr bool EnableReconnect = true;
    static constexpr bool EnableUpdateWindow = true;
    static constexpr bool EnableWaterMask = true;
    static constexpr bool EnableFeedBack = true;
    static constexpr bool EnableRateUs = true;
    static constexpr bool EnableRedeem = false;
    static constexpr bool EnableRewardTransition = true;
    static constexpr bool EnableTaskAchievement = true;
    static constexpr bool EnableTips = true;
    static constexpr bool EnableWakeUp = true;
    static constexpr bool EnablePayPalTrial = false;
    static constexpr bool EnableGPCard = false;
    static constexpr bool EnablePPRedeem = false;
    static constexpr bool EnableSpecCoin = false;
};

}  // namespace tovrane
