#include "net/reconnect/ReconnectUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/reconnect/ReconnectGatePort.h"
#include "net/reconnect/ReconnectUI.h"
#include "net/session/WSNetMgr.h"
#include "net/startup/StartupState.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
using CtrlListener = CtrlDispatcher::Listener;
using UICtrlListener = UICtrlDispatcher::Listener;
using ChannelListener = ChannelDispatcher::Listener;
using Action = Delegate<void()>;
}  // namespace

void ReconnectUICtrl::Init() {
    if (SwitchConfig::EnableReconnect) BaseUICtrl::Init();
}

void ReconnectUICtrl::Dispose() {
    if (SwitchConfig::EnableReconnect) BaseUICtrl::Dispose();
}

void ReconnectUICtrl::OnDispose() {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Action::Bind<&ReconnectUICtrl::OnConnectingTooLong>(this));
}

void ReconnectUICtrl::OpenUI(const std::any& data) {
    // Let go before the gates too: the callers look at `ui` after asking for the window.
    HeldWindow::ForgetClosed(ui);
    if (!Port<ReconnectGatePort>::Get().MayShowReconnect()) return;
    if (!autoOpen || StartupState::IsUpdateWindowOpen()) return;
    if (HeldWindow::Open(ui, data, this, this)) LogUtil::Log("[ReconnectUICtrl]ReconnectUI opened");
}

void ReconnectUICtrl::CloseUI(const std::any& /*data*/) {
    if (HeldWindow::Close(ui)) LogUtil::Log("[ReconnectUICtrl]ReconnectUI closed");
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideLoadingMask);
}

void ReconnectUICtrl::OnRetry() {
    const LoginState state = WSNetMgr::Instance()->GetState();
    if (state == LoginState::LoginFailed_MustDelay || state == LoginState::PreferencesParseError ||
        state == LoginState::ConfigParseError)
        return;
    if (auto* login = LoginCtrl::Instance()) login->ConnectLogin();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowLoadingMask);
}

void ReconnectUICtrl::OnFeedback() {
    HeldWindow::ForgetClosed(ui);
    if (ui) LoginServices::Call("feedback", ui->FeedbackText());
}

void ReconnectUICtrl::OnMustDelay(const std::any& data) {
    OpenUI({});
    const auto* seconds = std::any_cast<std::int32_t>(&data);
    if (ui && seconds) ui->StartCountdown(static_cast<float>(*seconds));
}

void ReconnectUICtrl::OnDelayOver(const std::any& /*data*/) {
    OpenUI({});
    if (ui) ui->EndCountdown();
}

void ReconnectUICtrl::OnUpdateUIClosed(const std::any& data) {
    if (!LoginServices::NetAvailable() && !WSNetMgr::Instance()->IsConnected()) OpenUI(data);
}

void ReconnectUICtrl::OnConnectFailed(const std::any& /*data*/) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideLoadingMask);
    OpenUI({});
}

void ReconnectUICtrl::OnNetConnecting(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->AddTimer(kConnectingWait, Action::Bind<&ReconnectUICtrl::OnConnectingTooLong>(this));
}

void ReconnectUICtrl::OnNetConnected(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Action::Bind<&ReconnectUICtrl::OnConnectingTooLong>(this));
}

void ReconnectUICtrl::OnConnectingTooLong() {
    if (WSNetMgr::Instance()->GetState() == LoginState::LoginSuccess) return;
    autoOpen = true;
    OpenUI({});
}

void ReconnectUICtrl::AddListener() {
    auto& app = AppDispatcher::Instance();
    uiCtrlDispatcher->AddListener(UICtrlMsg::ShowReconnect, UICtrlListener::Bind<&ReconnectUICtrl::OnOpenRequest>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::ShowReconnectUI, UICtrlListener::Bind<&ReconnectUICtrl::OnOpenRequest>(this));
    ctrlDispatcher->AddListener(CtrlMsg::LoginSucceeded, CtrlListener::Bind<&ReconnectUICtrl::OnLoggedIn>(this));
    ctrlDispatcher->AddListener(CtrlMsg::ReloginSucceeded, CtrlListener::Bind<&ReconnectUICtrl::OnLoggedIn>(this));
    ctrlDispatcher->AddListener(CtrlMsg::WeakNetworkLoginSucceeded, CtrlListener::Bind<&ReconnectUICtrl::OnLoggedIn>(this));
    ctrlDispatcher->AddListener(CtrlMsg::LoginMustDelay, CtrlListener::Bind<&ReconnectUICtrl::OnMustDelay>(this));
    ctrlDispatcher->AddListener(CtrlMsg::LoginDelayOver, CtrlListener::Bind<&ReconnectUICtrl::OnDelayOver>(this));
    ctrlDispatcher->AddListener(CtrlMsg::UpdateUIClosed, CtrlListener::Bind<&ReconnectUICtrl::OnUpdateUIClosed>(this));
    ChannelDispatcher::Instance().AddListener(ChannelRawMsg::NetworkLost, ChannelListener::Bind<&ReconnectUICtrl::OnOpenRequest>(this));
    app.AddListener(AppMsg::NetConnecting, AppListener::Bind<&ReconnectUICtrl::OnNetConnecting>(this));
    app.AddListener(AppMsg::NetConnected, AppListener::Bind<&ReconnectUICtrl::OnNetConnected>(this));
    app.AddListener(AppMsg::LoginConnectFailed, AppListener::Bind<&ReconnectUICtrl::OnConnectFailed>(this));
    app.AddListener(AppMsg::NetClosed, AppListener::Bind<&ReconnectUICtrl::OnConnectFailed>(this));
    app.AddListener(AppMsg::NetError, AppListener::Bind<&ReconnectUICtrl::OnConnectFailed>(this));
}

void ReconnectUICtrl::RemoveListener() {
    auto& app = AppDispatcher::Instance();
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::ShowReconnect, UICtrlListener::Bind<&ReconnectUICtrl::OnOpenRequest>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::ShowReconnectUI, UICtrlListener::Bind<&ReconnectUICtrl::OnOpenRequest>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::LoginSucceeded, CtrlListener::Bind<&ReconnectUICtrl::OnLoggedIn>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::ReloginSucceeded, CtrlListener::Bind<&ReconnectUICtrl::OnLoggedIn>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::WeakNetworkLoginSucceeded, CtrlListener::Bind<&ReconnectUICtrl::OnLoggedIn>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::LoginMustDelay, CtrlListener::Bind<&ReconnectUICtrl::OnMustDelay>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::LoginDelayOver, CtrlListener::Bind<&ReconnectUICtrl::OnDelayOver>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::UpdateUIClosed, CtrlListener::Bind<&ReconnectUICtrl::OnUpdateUIClosed>(this));
    ChannelDispatcher::Instance().RemoveListener(ChannelRawMsg::NetworkLost, ChannelListener::Bind<&ReconnectUICtrl::OnOpenRequest>(this));
    app.RemoveListener(AppMsg::NetConnecting, AppListener::Bind<&ReconnectUICtrl::OnNetConnecting>(this));
    app.RemoveListener(AppMsg::NetConnected, AppListener::Bind<&ReconnectUICtrl::OnNetConnected>(this));
    app.RemoveListener(AppMsg::LoginConnectFailed, AppListener::Bind<&ReconnectUICtrl::OnConnectFailed>(this));
    app.RemoveListener(AppMsg::NetClosed, AppListener::Bind<&ReconnectUICtrl::OnConnectFailed>(this));
    app.RemoveListener(AppMsg::NetError, AppListener::Bind<&ReconnectUICtrl::OnConnectFailed>(this));
}

}  // namespace tovrane
