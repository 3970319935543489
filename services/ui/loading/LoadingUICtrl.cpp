#include "services/ui/loading/LoadingUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "services/ui/loading/LoadingUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
using UICtrlListener = UICtrlDispatcher::Listener;
using CtrlListener = CtrlDispatcher::Listener;
}  // namespace

void LoadingUICtrl::Init() {
    if (SwitchConfig::EnableLoadingWindow) BaseUICtrl::Init();
}

void LoadingUICtrl::Dispose() {
    if (!SwitchConfig::EnableLoadingWindow) return;
    // The stall timer outlives the window, not its controller.
    OnLoginDone({});
    BaseUICtrl::Dispose();
}

void LoadingUICtrl::OpenUI(const std::any& data) {
    if (ui) return;
    ui = UIFactory::Create<LoadingUIView>(this, this);
    auto window = ui;
    window->Open(data);
    if (ui == window && !window->isOpen) ui.reset();
}

void LoadingUICtrl::CloseUI(const std::any& /*data*/) { HeldWindow::Close(ui); }

void LoadingUICtrl::OnSetProgress(const std::any& data) {
    const int* value = std::any_cast<int>(&data);
    if (ui && value) ui->SetValue(*value);
}

void LoadingUICtrl::OnStartUpError(const std::any& /*data*/) { OpenReconnect(); }

// Keyed by this controller's action: a second request moves the one timer to 5 s after it.
void LoadingUICtrl::OnLoginConfigRequest(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->AddTimer(kStallSeconds, Delegate<void()>::Bind<&LoadingUICtrl::OnStall>(this));
}

void LoadingUICtrl::OnLoginDone(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Delegate<void()>::Bind<&LoadingUICtrl::OnStall>(this));
}

void LoadingUICtrl::OnStall() {
    LogUtil::LogWarning("[LoadingUICtrl]No login 5 s after the request: OpenReconnectUI");
    OpenReconnect();
}

void LoadingUICtrl::OpenReconnect() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenReconnectUI); }

void LoadingUICtrl::AddListener() {
    auto& app = AppDispatcher::Instance();
    uiCtrlDispatcher->AddListener(UICtrlMsg::OpenLoadingUI, UICtrlListener::Bind<&LoadingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::CloseLoadingUI, UICtrlListener::Bind<&LoadingUICtrl::CloseUI>(this));
    app.AddListener(AppMsg::ShowLoadingUI, AppListener::Bind<&LoadingUICtrl::OnShowLoadingUI>(this));
    app.AddListener(AppMsg::HideLoadingUI, AppListener::Bind<&LoadingUICtrl::OnHideLoadingUI>(this));
    app.AddListener(AppMsg::SetLoadingUIProgress, AppListener::Bind<&LoadingUICtrl::OnSetProgress>(this));
    app.AddListener(AppMsg::PreferencesParseError, AppListener::Bind<&LoadingUICtrl::OnStartUpError>(this));
    app.AddListener(AppMsg::ConfigParseError, AppListener::Bind<&LoadingUICtrl::OnStartUpError>(this));
    app.AddListener(AppMsg::LoginConfigRequest, AppListener::Bind<&LoadingUICtrl::OnLoginConfigRequest>(this));
    ctrlDispatcher->AddListener(CtrlMsg::LoginSuccess, CtrlListener::Bind<&LoadingUICtrl::OnLoginDone>(this));
    ctrlDispatcher->AddListener(CtrlMsg::ReloginSuccess, CtrlListener::Bind<&LoadingUICtrl::OnLoginDone>(this));
}

void LoadingUICtrl::RemoveListener() {
    auto& app = AppDispatcher::Instance();
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OpenLoadingUI, UICtrlListener::Bind<&LoadingUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::CloseLoadingUI, UICtrlListener::Bind<&LoadingUICtrl::CloseUI>(this));
    app.RemoveListener(AppMsg::ShowLoadingUI, AppListener::Bind<&LoadingUICtrl::OnShowLoadingUI>(this));
    app.RemoveListener(AppMsg::HideLoadingUI, AppListener::Bind<&LoadingUICtrl::OnHideLoadingUI>(this));
    app.RemoveListener(AppMsg::SetLoadingUIProgress, AppListener::Bind<&LoadingUICtrl::OnSetProgress>(this));
    app.RemoveListener(AppMsg::PreferencesParseError, AppListener::Bind<&LoadingUICtrl::OnStartUpError>(this));
    app.RemoveListener(AppMsg::ConfigParseError, AppListener::Bind<&LoadingUICtrl::OnStartUpError>(this));
    app.RemoveListener(AppMsg::LoginConfigRequest, AppListener::Bind<&LoadingUICtrl::OnLoginConfigRequest>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::LoginSuccess, CtrlListener::Bind<&LoadingUICtrl::OnLoginDone>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::ReloginSuccess, CtrlListener::Bind<&LoadingUICtrl::OnLoginDone>(this));
}

}  // namespace tovrane
