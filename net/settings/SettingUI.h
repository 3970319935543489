#pragma once
// The settings window: the sound and vibration switches, the version, and the terms and privacy
// pages. Modal on the Normal layer.
#include <memory>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/G004_setting.h"

namespace tovrane {

class SettingModel;
class SettingUICtrl;

class SettingUI : public UIWindow<SettingUI, G004_setting::com_setting, SettingUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "SettingUI",
                                                  .layer = UILayer::Normal,
                                                  .isMask = true,
                                                  .maskColor = engine::Color{0, 0, 0, 0.92156863f}};

    using UIWindow::UIWindow;

    SettingModel* settingModel = nullptr;

    // The switches' pages and the version text.
    void Refresh();

protected:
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
