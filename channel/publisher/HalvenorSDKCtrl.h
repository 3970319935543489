#pragma once
// Ties the publisher SDK to the game's life cycle: the SDK starts when the main scene is entered
// (again after a failed start), unconsumed purchases are fetched after every re-login, and the
// server's gifts switch is reported as custom events. Listens only on the publisher's channel.
#include <any>

#include "services/module/BaseCtrl.h"

namespace tovrane {

class InfoModel;

class HalvenorSDKCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "HalvenorSDKCtrl";
    static constexpr const char* kGiftsSwitchEvent = "gifts_switch";
    static constexpr const char* kGiftsSwitchDurationEvent = "gifts_switch_open_duration";

    // The live controller, between its init and its dispose.
    static HalvenorSDKCtrl* Instance() { return instance_; }

    // `gifts_switch` of the player info's basic record; false without one.
    bool IsGiftsSwitchOn();

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSceneEntered(const std::any& param);
    void OnGiftsStateRefresh(const std::any& param);
    void OnMainSceneShownLast(const std::any& param);
    void OnReloginSucceeded(const std::any& param);

    static inline HalvenorSDKCtrl* instance_ = nullptr;
    InfoModel* infoModel = nullptr;
};

}  // namespace tovrane
