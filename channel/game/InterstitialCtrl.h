#pragma once
// Rations interstitials: none in the player's first login days, at most a set number per login
// day, none for a while after one closed and none for the rest of the day after a set number of
// clicks. The rules come from the first row of the "Insterstitial" table and the four counters of
// the player preferences (kept by the server, so they follow the player). What passes goes to the
// channel manager, which adds the server's probability and the readiness check.
#include <any>
#include <optional>

#include "channel/game/ChannelMgr.h"
#include "channel/game/ChannelTables.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class InterstitialCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "InterstitialCtrl";

    // The live controller, between its init and its dispose.
    static InterstitialCtrl* Instance() { return instance_; }

    // Every answer reaches the callback: false when a rule refuses, else the channel manager's.
    void ShowInterstitial(ChannelMgr::ResultCallback callback);
    void OnInterstitialClick();
    void OnInterstitialClose();

    // The row in force; none until the main scene has shown.
    const std::optional<InterstitialPacing>& PacingRow() const { return pacingRow; }

protected:
    void OnInit() override { instance_ = this; }
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void OnNewLoginDay(const std::any& param);
    void OnMainSceneReady(const std::any& param);
    void OnAdOpen(const std::any& param);
    void OnAdClick(const std::any& param);
    void OnAdClose(const std::any& param);

    static inline InterstitialCtrl* instance_ = nullptr;
    std::optional<InterstitialPacing> pacingRow;
};

}  // namespace tovrane
