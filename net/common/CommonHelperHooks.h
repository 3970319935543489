#pragma once
// What the app's UI helper needs of modules beside or above it (the login model, the preferences
// store, the gift-card model, the vibration manager, the channel's adverts). Filled at start-up by
// whoever owns the other side; an unset hook answers the default named beside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

struct CommonHelperHooks {
    // The login model's S2C_reg_login_data as JSON (the login reply's `data`). Unset or null: no
    // login yet; the values read from it answer 0, the empty text or their stated default.
    static inline std::function<std::shared_ptr<const JsonValue>()> LoginData;

    // Whether the preferences store exists, its coin balance and `offline_timestamp`. Unset: no
    // store, 0 coins, no offline time.
    static inline std::function<bool()> HasPreferences;
    static inline std::function<double()> Coins;
    static inline std::function<std::int64_t()> OfflineTimestamp;
    // The total gift-card reward (GPCardExchangeModel). Unset: 0.
    static inline std::function<float()> GPCardTotal;

    // The vibration manager's switch and its setter (which stores "Common_isOpenVibration").
    // Unset: on, and the helper stores the preference itself.
    static inline std::function<bool()> VibrationSwitch;
    static inline std::function<void(bool)> SetVibrationSwitch;

    // The channel manager: interstitial preload, its probability check, readiness and showing
    // (the result callback gets whether it was shown). Unset: nothing preloads and none shows.
    static inline std::function<void()> PreloadInterstitial;
    static inline std::function<bool()> InterstitialAllowedNow;
    static inline std::function<bool()> InterstitialReady;
    static inline std::function<void(std::function<void(bool)>)> ShowInterstitial;

    // The current channel's platform login state. Unset: false.
    static inline std::function<bool()> PlatformLoginState;
};

}  // namespace tovrane
