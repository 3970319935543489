#include "net/settings/SettingUICtrl.h"

#include "net/settings/SettingUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using Listener = UICtrlDispatcher::Listener;
}  // namespace

UICtrlMsgId SettingUICtrl::GetOpenUIMsgId(std::string_view /*uiName*/) { return openMsgId; }

UICtrlMsgId SettingUICtrl::GetCloseUIMsgId(std::string_view /*uiName*/) { return closeMsgId; }

void SettingUICtrl::OpenUI(const std::any& data) {
    if (settingUI) return;
    settingUI = UIFactory::Create<SettingUI>(this);
    auto window = settingUI;
    window->Open(data);
    // A window that could not be made (its package missing) is not held, so a later open tries again.
    if (settingUI == window && !window->isOpen) settingUI.reset();
}

void SettingUICtrl::CloseUI(const std::any& /*data*/) { HeldWindow::Close(settingUI); }

void SettingUICtrl::AddListener() {
    uiCtrlDispatcher->AddListener(openMsgId, Listener::Bind<&SettingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(closeMsgId, Listener::Bind<&SettingUICtrl::CloseUI>(this));
}

void SettingUICtrl::RemoveListener() {
    uiCtrlDispatcher->RemoveListener(openMsgId, Listener::Bind<&SettingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(closeMsgId, Listener::Bind<&SettingUICtrl::CloseUI>(this));
}

}  // namespace tovrane
