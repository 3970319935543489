#pragma once
// The settings window: the sound and vibration switches, the version, and the terms and privacy
// pages. Modal on the Normal layer.
#include <memory>

#include "services/ui/BaseUI.h"
#include "services/ui/binder/G004_setting.h"

namespace tovrane {

class SettingModel;

class SettingUI : public BaseUI {
public:
    explicit SettingUI(BaseUICtrl* ctrl) : BaseUI(ctrl) { uiName = "SettingUI"; }

    std::shared_ptr<G004_setting::com_setting> view;
    SettingModel* settingModel = nullptr;

    // The switches' pages and the version text.
    void Refresh();

protected:
    void SetUIConfig(UIConfiglike& config) override;
    void OnCreate() override;
    void OnOpen(const std::any& data) override;

private:
    void RefreshSound();
    void RefreshVibration();
    void OnClickClose(ui::EventContext& context);
    void OnClickSound(ui::EventContext& context);
    void OnClickVibration(ui::EventContext& context);
    void OnClickTos(ui::EventContext& context);
    void OnClickPrivacy(ui::EventContext& context);
};

}  // namespace tovrane
