/*
 * Turns framework messages into actions on the loading window and into requests for the reconnect
 * window. A login configuration request starts a stall timer, and a login or re-login success
 * removes it; if it fires first, OnStall asks for the reconnect window. Parse errors ask for that
 * window at once, without the timer.
 */
#include "services/ui/loading/LoadingUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"

namespace tovrane {

LoadingUICtrl::LoadingUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenLoadingUI,
                      .closeMsgId = UICtrlMsg::CloseLoadingUI,
                      .featureSwitch = &SwitchConfig::EnableLoadingWindow}) {}

// The stall timer outlives the window, not its controller.
void LoadingUICtrl::OnDispose() { OnLoginDone({}); }

// The cast matches int exactly, so a progress value sent as another number type is ignored.
// Progress that arrives while no window is held is dropped as well, and isn't stored for a later
// one.
void LoadingUICtrl::OnSetProgress(const std::any& data) {
    const int* value = std::any_cast<int>(&data);
    if (value != nullptr && Held() != nullptr) window->SetValue(*value);
}

void LoadingUICtrl::OnStartUpError(const std::any& /*data*/) { OpenReconnect(); }

// Keyed by this controller's action: a second request moves the one timer to 5 s after it.
void LoadingUICtrl::OnLoginConfigRequest(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->AddTimer(kStallSeconds, Delegate<void()>::Bind<&LoadingUICtrl::OnStall>(this));
}

// Also called from OnDispose with an empty payload, so it must not depend on the data. The
// delegate has to be bound to the same method and object as in OnLoginConfigRequest for the
// removal to match.
void LoadingUICtrl::OnLoginDone(const std::any& /*data*/) {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Delegate<void()>::Bind<&LoadingUICtrl::OnStall>(this));
}

void LoadingUICtrl::OnStall() {
    LogUtil::LogWarning("[LoadingUICtrl]No login 5 s after the request: OpenReconnectUI");
    OpenReconnect();
}

void LoadingUICtrl::OpenReconnect() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenReconnectUI); }

// The login results come from the controller dispatcher, the other messages here from the app
// dispatcher.
void LoadingUICtrl::Listen(Subscriptions& on) {
    auto& app = AppDispatcher::Instance();
    on.To<&LoadingUICtrl::OnShowLoadingUI>(app, AppMsg::ShowLoadingUI, this);
    on.To<&LoadingUICtrl::OnHideLoadingUI>(app, AppMsg::HideLoadingUI, this);
    on.To<&LoadingUICtrl::OnSetProgress>(app, AppMsg::SetLoadingUIProgress, this);
    on.To<&LoadingUICtrl::OnStartUpError>(app, AppMsg::PreferencesParseError, this);
    on.To<&LoadingUICtrl::OnStartUpError>(app, AppMsg::ConfigParseError, this);
    on.To<&LoadingUICtrl::OnLoginConfigRequest>(app, AppMsg::LoginConfigRequest, this);
    on.To<&LoadingUICtrl::OnLoginDone>(*ctrlDispatcher, CtrlMsg::LoginSuccess, this);
    on.To<&LoadingUICtrl::OnLoginDone>(*ctrlDispatcher, CtrlMsg::ReloginSuccess, this);
}

}  // namespace tovrane
