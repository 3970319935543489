#pragma once
// What the app's UI helper needs of modules beside or above it (the login reply, the preferences
// store, the gift-card model, the vibration manager, the channel's adverts). The app fills it at
// start-up; its own bodies are the answers without the other side.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/port/Port.h"
#include "framework/util/JsonCodec.h"

namespace tovrane {

struct CommonHelperPort {
    TOVRANE_PORT(CommonHelperPort, required);

    // The login model's S2C_reg_login_data as JSON (the login reply's `data`). Null: no login yet;
    // the values read from it answer 0, the empty text or their stated default.
    virtual std::shared_ptr<const JsonValue> LoginData() { return nullptr; }

    // Whether the preferences store exists, its coin balance and `offline_timestamp`.
    virtual bool HasPreferences() { return false; }
    virtual double Coins() { return 0.0; }
    virtual std::int64_t OfflineTimestamp() { return 0; }
    // The total gift-card reward (GPCardExchangeModel).
    virtual float GPCardTotal() { return 0.0f; }

    // The vibration manager's switch and its setter. Without it: on, and the helper's own
    // preference ("Common_isOpenVibration") is stored.
    virtual bool VibrationSwitch() { return true; }
    virtual void SetVibrationSwitch(bool on);

    // The channel manager: interstitial preload, its probability check, readiness and showing
    // (the result gets whether it was shown). Without it nothing preloads and none shows.
    virtual void PreloadInterstitial() {}
    virtual bool InterstitialAllowedNow() { return false; }
    virtual bool InterstitialReady() { return false; }
    virtual void ShowInterstitial(std::function<void(bool)> result) { result(false); }

    // The current channel's platform login state.
    virtual bool PlatformLoginState() { return false; }
};

}  // namespace tovrane
