#pragma once
// Opens the basic-info bar (on OpenBasicInfoUI and when the main screen shows) and keeps the parts
// of it whose values change up to date. Balance texts wait while a reward animation plays and catch
// up on RefreshBasicInfo. The whole controller sits behind the bar's feature switch.
#include <any>
#include <memory>
#include <string>

#include "framework/launch/SwitchConfig.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "net/basicinfo/BasicInfoUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class BasicInfoUICtrl : public HeldWindowCtrl<PropertyBasicInfoUI> {
public:
    static constexpr const char* LevelKey = "Preferences_level";
    static constexpr const char* LevelProgressKey = "Preferences_level_progress";
    static constexpr const char* CoinKey = "Preferences_coin";

    // The app's switch for the bar, read when the controller starts and stops; off in this build.
    static inline bool basicInfoEnabled = SwitchConfig::EnableBasicInfo;

    BasicInfoUICtrl();

    void RefreshAll(const std::any& param = {});
    void RefreshLevel(const ValueChange<std::int32_t>& change);
    void RefreshCoins(const std::any& param = {});
    void RefreshDiamonds(const std::any& param = {});
    void RefreshCash(const std::any& param = {});
    void RefreshGPCard(const std::any& param = {});

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
