#pragma once
// Opens the server watermark when the main scene shows (or on request) and keeps it. Inert with
// SwitchConfig::EnableWaterMask off.
#include <any>
#include <memory>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class WaterMaskUI;

class WaterMaskUICtrl : public BaseUICtrl {
public:
    static constexpr const char* kName = "WaterMaskUICtrl";

    std::shared_ptr<WaterMaskUI> window;

    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace tovrane
