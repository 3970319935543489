#include "services/ui/loading/GameLoadingUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "services/ui/loading/GameLoadingUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
using UICtrlListener = UICtrlDispatcher::Listener;
}  // namespace

void GameLoadingUICtrl::Init() {
    if (SwitchConfig::EnableGameLoadingWindow) BaseUICtrl::Init();
}

void GameLoadingUICtrl::Dispose() {
    if (SwitchConfig::EnableGameLoadingWindow) BaseUICtrl::Dispose();
}

void GameLoadingUICtrl::OpenUI(const std::any& data) { HeldWindow::Open(ui, data, this, this); }

void GameLoadingUICtrl::CloseUI(const std::any& /*data*/) { HeldWindow::Close(ui); }

void GameLoadingUICtrl::AddListener() {
    auto& app = AppDispatcher::Instance();
    uiCtrlDispatcher->AddListener(UICtrlMsg::ShowReloginLoading, UICtrlListener::Bind<&GameLoadingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::OpenGameLoadingUI, UICtrlListener::Bind<&GameLoadingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::CloseGameLoadingUI, UICtrlListener::Bind<&GameLoadingUICtrl::CloseUI>(this));
    app.AddListener(AppMsg::ShowGameLoading, AppListener::Bind<&GameLoadingUICtrl::OnShowGameLoading>(this));
    app.AddListener(AppMsg::ShowGameLoadingTimed, AppListener::Bind<&GameLoadingUICtrl::OnShowGameLoadingTimed>(this));
    app.AddListener(AppMsg::HideGameLoading, AppListener::Bind<&GameLoadingUICtrl::OnHideGameLoading>(this));
}

void GameLoadingUICtrl::RemoveListener() {
    auto& app = AppDispatcher::Instance();
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::ShowReloginLoading, UICtrlListener::Bind<&GameLoadingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OpenGameLoadingUI, UICtrlListener::Bind<&GameLoadingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::CloseGameLoadingUI, UICtrlListener::Bind<&GameLoadingUICtrl::CloseUI>(this));
    app.RemoveListener(AppMsg::ShowGameLoading, AppListener::Bind<&GameLoadingUICtrl::OnShowGameLoading>(this));
    app.RemoveListener(AppMsg::ShowGameLoadingTimed, AppListener::Bind<&GameLoadingUICtrl::OnShowGameLoadingTimed>(this));
    app.RemoveListener(AppMsg::HideGameLoading, AppListener::Bind<&GameLoadingUICtrl::OnHideGameLoading>(this));
}

}  // namespace tovrane
