#include "net/settings/SettingUI.h"

#include "framework/launch/AppInfo.h"
#include "net/config/AppStatics.h"
#include "net/settings/SettingModel.h"
#include "net/settings/SettingPort.h"
#include "net/web/WebLink.h"
#include "services/media/VibrationUtil.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {
using Click = BaseUI::ClickCallback;

void ShowSwitch(const std::shared_ptr<G004_setting::btn_setting>& button, bool on) {
    if (button && button->c1)
        button->c1->SetSelectedIndex(on ? G004_setting::btn_setting::PageOn : G004_setting::btn_setting::PageOff);
}
}  // namespace

std::string SettingPort::AppVersion() { return AppInfo::AppVersion; }

void SettingUI::OnCreate() {
    settingModel = moduleMgr != nullptr ? moduleMgr->GetModel<SettingModel>("SettingModel") : nullptr;
    if (!view) return;
    if (view->btn_close) view->btn_close->onClick.Add(Click::Bind<&SettingUI::OnClickClose>(this));
    if (view->btn_sound) view->btn_sound->onClick.Add(Click::Bind<&SettingUI::OnClickSound>(this));
    if (view->btn_vibration) view->btn_vibration->onClick.Add(Click::Bind<&SettingUI::OnClickVibration>(this));
    if (view->btn_tos_) view->btn_tos_->onClick.Add(Click::Bind<&SettingUI::OnClickTos>(this));
    if (view->btn_privacyPolicy_)
        view->btn_privacyPolicy_->onClick.Add(Click::Bind<&SettingUI::OnClickPrivacy>(this));
}

void SettingUI::OnOpen(const std::any& /*data*/) { Refresh(); }

void SettingUI::Refresh() {
    RefreshSound();
    RefreshVibration();
    if (view && view->txt_version) view->txt_version->SetText(Port<SettingPort>::Get().AppVersion());
}

void SettingUI::RefreshSound() {
    if (view) ShowSwitch(view->btn_sound, settingModel != nullptr && settingModel->IsSoundOn());
}

void SettingUI::RefreshVibration() {
    if (view) ShowSwitch(view->btn_vibration, VibrationUtil::IsOpenVibration());
}

void SettingUI::OnClickClose(ui::EventContext& /*context*/) { CloseSelf(); }

void SettingUI::OnClickSound(ui::EventContext& /*context*/) {
    if (!settingModel) return;
    settingModel->SetSoundOn(!settingModel->IsSoundOn());
    RefreshSound();
}

void SettingUI::OnClickVibration(ui::EventContext& /*context*/) {
    if (!settingModel) return;
    settingModel->SetVibrationOn(!VibrationUtil::IsOpenVibration());
    RefreshVibration();
}

void SettingUI::OnClickTos(ui::EventContext& /*context*/) {
    WebLink::Open(AppCommonVOStatic::values().ServiceAgreement, "ServiceAgreement");
}

void SettingUI::OnClickPrivacy(ui::EventContext& /*context*/) {
    WebLink::Open(AppCommonVOStatic::values().PrivacyPolicyLink, "PrivacyPolicyLink");
}

}  // namespace tovrane
