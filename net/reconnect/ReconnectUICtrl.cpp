/*
 * Decides when the reconnect window appears and passes its button clicks on to the login. Session,
 * login and network messages subscribed in Listen lead to handlers that ask OpenUI for the window;
 * its gates may refuse, so handlers test `window` before using it. A connection attempt also
 * starts a timer that NetConnected cancels, and if it runs out, OnConnectingTooLong asks for the
 * window. OnRetry puts up a loading mask, which CloseUI and OnConnectFailed take down.
 */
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
#include "net/session/WSNetMgr.h"
#include "net/startup/StartupState.h"

namespace tovrane {

namespace {
using Action = Delegate<void()>;
}  // namespace

ReconnectUICtrl::ReconnectUICtrl() : HeldWindowCtrl({.featureSwitch = &SwitchConfig::EnableReconnect}) {}

void ReconnectUICtrl::OnDispose() {
    // The pending callback is bound to this object, so it must not outlive it.
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Action::Bind<&ReconnectUICtrl::OnConnectingTooLong>(this));
}

void ReconnectUICtrl::OpenUI(const std::any& data) {
    // Let go before the gates too: the callers look at `window` after asking for it.
    HeldWindow::ForgetClosed(window);
    if (!Port<ReconnectGatePort>::Get().MayShowReconnect()) return;
    // The update window takes precedence; OnUpdateUIClosed asks again once that one has closed.
    if (!autoOpen || StartupState::IsUpdateWindowOpen()) return;
    if (HeldWindow::Open(window, data, this)) LogUtil::Log("[ReconnectUICtrl]ReconnectUI opened");
}

void ReconnectUICtrl::CloseUI(const std::any& /*data*/) {
    if (HeldWindow::Close(window)) LogUtil::Log("[ReconnectUICtrl]ReconnectUI closed");
    // Sent even if no window was open, since a mask may be up without one.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideLoadingMask);
}

void ReconnectUICtrl::OnRetry() {
    const LoginState state = WSNetMgr::Instance()->GetState();
    // In these states a retry is refused, and the return comes before the mask is shown, so no
    // mask is left waiting for an answer.
    if (state == LoginState::LoginFailed_MustDelay || state == LoginState::PreferencesParseError ||
        state == LoginState::ConfigParseError)
        return;
    if (auto* login = LoginCtrl::Instance()) login->ConnectLogin();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowLoadingMask);
}

void ReconnectUICtrl::OnFeedback() {
    // The window may have closed by now, so the held one is checked before its text is read.
    if (Held() != nullptr) LoginServices::Call("feedback", window->FeedbackText());
}

void ReconnectUICtrl::OnMustDelay(const std::any& data) {
    OpenUI({});
    // The pointer form gives null instead of throwing when the payload is not exactly an int32_t.
    // The window then opens without a countdown.
    const auto* seconds = std::any_cast<std::int32_t>(&data);
    if (window && seconds) window->StartCountdown(static_cast<float>(*seconds));
}

void ReconnectUICtrl::OnDelayOver(const std::any& /*data*/) {
    OpenUI({});
    if (window) window->EndCountdown();
}

void ReconnectUICtrl::OnUpdateUIClosed(const std::any& data) {
    // Both must hold: with either a network or a live session there is no reason to block the
    // screen.
    if (!LoginServices::NetAvailable() && !WSNetMgr::Instance()->IsConnected()) OpenUI(data);
}

void ReconnectUICtrl::OnConnectFailed(const std::any& /*data*/) {
    // Comes first and does not depend on the gates, so a failed retry loses its mask even when the
    // window may not open.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::HideLoadingMask);
    OpenUI({});
}

void ReconnectUICtrl::OnNetConnecting(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->AddTimer(kConnectingWait, Action::Bind<&ReconnectUICtrl::OnConnectingTooLong>(this));
}

// Ends the wait only; an open window is not closed by the connection itself.
void ReconnectUICtrl::OnNetConnected(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Action::Bind<&ReconnectUICtrl::OnConnectingTooLong>(this));
}

void ReconnectUICtrl::OnConnectingTooLong() {
    if (WSNetMgr::Instance()->GetState() == LoginState::LoginSuccess) return;
    // Must be set before the call, because OpenUI refuses while it is false.
    autoOpen = true;
    OpenUI({});
}

void ReconnectUICtrl::Listen(Subscriptions& on) {
    auto& app = AppDispatcher::Instance();
    on.To<&ReconnectUICtrl::OnOpenRequest>(*uiCtrlDispatcher, UICtrlMsg::ShowReconnect, this);
    on.To<&ReconnectUICtrl::OnOpenRequest>(*uiCtrlDispatcher, UICtrlMsg::ShowReconnectUI, this);
    on.To<&ReconnectUICtrl::OnLoggedIn>(*ctrlDispatcher, CtrlMsg::LoginSucceeded, this);
    on.To<&ReconnectUICtrl::OnLoggedIn>(*ctrlDispatcher, CtrlMsg::ReloginSucceeded, this);
    on.To<&ReconnectUICtrl::OnLoggedIn>(*ctrlDispatcher, CtrlMsg::WeakNetworkLoginSucceeded, this);
    on.To<&ReconnectUICtrl::OnMustDelay>(*ctrlDispatcher, CtrlMsg::LoginMustDelay, this);
    on.To<&ReconnectUICtrl::OnDelayOver>(*ctrlDispatcher, CtrlMsg::LoginDelayOver, this);
    on.To<&ReconnectUICtrl::OnUpdateUIClosed>(*ctrlDispatcher, CtrlMsg::UpdateUIClosed, this);
    on.To<&ReconnectUICtrl::OnOpenRequest>(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkLost, this);
    on.To<&ReconnectUICtrl::OnNetConnecting>(app, AppMsg::NetConnecting, this);
    on.To<&ReconnectUICtrl::OnNetConnected>(app, AppMsg::NetConnected, this);
    on.To<&ReconnectUICtrl::OnConnectFailed>(app, AppMsg::LoginConnectFailed, this);
    // ReconnectCtrl listens to NetClosed and NetError as well and schedules the retry, while this
    // side shows the window.
    on.To<&ReconnectUICtrl::OnConnectFailed>(app, AppMsg::NetClosed, this);
    on.To<&ReconnectUICtrl::OnConnectFailed>(app, AppMsg::NetError, this);
}

}  // namespace tovrane
