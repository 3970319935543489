#pragma once
// Opens the server watermark when the main scene shows (or on request) and keeps it. Inert with
// SwitchConfig::EnableWaterMask off.
#include "net/update/WaterMaskUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class WaterMaskUICtrl : public HeldWindowCtrl<WaterMaskUI> {
public:
    static constexpr const char* kName = "WaterMaskUICtrl";

    WaterMaskUICtrl();

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
