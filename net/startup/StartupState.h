#pragma once
// Flags through which the start-up windows see each other's state.
#include <string>

namespace tovrane {

class StartupState {
public:
    static bool IsBroadcastEnabled() { return isBroadcastEnabled; }
    static void SetBroadcastEnabled(bool value) { isBroadcastEnabled = value; }
    static bool RewardAnimationMask() { return rewardAnimationMask; }
    static void SetRewardAnimationMask(bool value) { rewardAnimationMask = value; }
    static bool IsNewDay() { return isNewDay; }
    static void SetNewDay(bool value) { isNewDay = value; }
    static bool IsUpdateWindowOpen() { return isUpdateWindowOpen; }
    // Closing tells CtrlMsg UpdateUIClosed (190013), unless the weak-network offline mode is on.
    static void SetUpdateWindowOpen(bool value);
    static bool IsRewardAnimationShown() { return isRewardAnimationShown; }
    // Stopping tells CtrlMsg StartAnimationStopped (190019).
    static void SetRewardAnimationShown(bool value);

    // Sprite-name parts and symbols kept with the flags.
    static inline const std::string defaultHead = "icon_defaultHead";
    static inline const std::string defaultNation = "nation_default";
    static inline const std::string nationPrefix = "nation_";
    static inline const std::string congratulationPrefix = "congreatulation_";
    static inline const std::string timesSign = "×";
    static inline const std::string plusSign = "+";
    static inline const std::string spritePrefix = "Sprite/";

    // Back to the start values (tests and restart).
    static void Reset();

private:
    static inline bool isBroadcastEnabled = true;
    static inline bool rewardAnimationMask = true;
    static inline bool isNewDay = false;
    static inline bool isUpdateWindowOpen = false;
    static inline bool isRewardAnimationShown = false;
};

}  // namespace tovrane
