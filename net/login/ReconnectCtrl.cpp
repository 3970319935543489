#include "net/login/ReconnectCtrl.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
SimpleTimer::Action RetryAction(ReconnectCtrl* self) {
    return SimpleTimer::Action::Bind<&ReconnectCtrl::OnRetryTimer>(self);
}
}  // namespace

void ReconnectCtrl::OnInit() {
    instance_ = this;
    LoginServices::ResetReconnectBackoff = [] {
        if (auto* ctrl = ReconnectCtrl::Instance()) ctrl->ResetBackoff();
    };
}

// The check runs from start-up: nothing else retries a first connection whose every address
// failed, and it only acts once the start-up step has asked for a session.
void ReconnectCtrl::OnStartUp() {
    if (!loopTask_)
        loopTask_ = TimerUtil::ScaledTimer()->AddLoopTimer(
            kCheckInterval, TimerTask::Callback::Bind<&ReconnectCtrl::OnPeriodicCheck>(this));
}

void ReconnectCtrl::OnDispose() {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(RetryAction(this));
    if (loopTask_) loopTask_->Stop(false);
    loopTask_.reset();
    LoginServices::ResetReconnectBackoff = nullptr;
    if (instance_ == this) instance_ = nullptr;
}

void ReconnectCtrl::AddListener() {
    auto& app = AppDispatcher::Instance();
    app.AddPriorityListener(AppMsg::NetClosed, AppListener::Bind<&ReconnectCtrl::OnNetLost>(this));
    app.AddPriorityListener(AppMsg::NetError, AppListener::Bind<&ReconnectCtrl::OnNetLost>(this));
}

void ReconnectCtrl::RemoveListener() {
    auto& app = AppDispatcher::Instance();
    app.RemovePriorityListener(AppMsg::NetClosed, AppListener::Bind<&ReconnectCtrl::OnNetLost>(this));
    app.RemovePriorityListener(AppMsg::NetError, AppListener::Bind<&ReconnectCtrl::OnNetLost>(this));
}

void ReconnectCtrl::ResetBackoff() {
    isAutoReConnecting = false;
    retryCount = 0;
    retryDelay = kFirstDelay;
}

void ReconnectCtrl::AutoReConnectLogin() {
    auto* session = WSNetMgr::Instance();
    auto* login = LoginCtrl::Instance();
    const bool delay = login != nullptr && login->isDelayLogin;
    const bool netAvailable = LoginServices::NetAvailable();
    LogUtil::LogFormat("[LoginCtrl]AutoReConnectLogin IsConnected:{0} IsNetAvailable:{1} isDelayLogin:{2} "
                       "isAutoReConnecting:{3}",
                       session->IsConnected(), netAvailable, delay, isAutoReConnecting);
    OnlineState::isLoggedIn = false;
    if (session->IsConnected() || !netAvailable || delay || isAutoReConnecting) return;
    isAutoReConnecting = true;
    if (++retryCount > 1) retryDelay = std::min(retryDelay * 2.0f, kMaxDelay);
    TimerUtil::ScaledSimpleTimer()->AddTimer(retryDelay, RetryAction(this));
}

void ReconnectCtrl::OnRetryTimer() {
    // The wait is over whatever this retry does: a connection it starts and that then fails must be
    // able to trigger the next one.
    isAutoReConnecting = false;
    auto* session = WSNetMgr::Instance();
    if (session->IsConnected()) return;
    auto* login = LoginCtrl::Instance();
    if (login == nullptr || login->isDelayLogin) return;
    if (!login->ConnectLogin() && !session->IsConnected() && LoginServices::NetAvailable()) AutoReConnectLogin();
}

void ReconnectCtrl::OnPeriodicCheck(TimerTask&) {
    auto* session = WSNetMgr::Instance();
    if (!session->ConnectRequested() || session->IsConnected() || session->IsConnecting()) return;
    if (!LoginServices::NetAvailable()) return;
    ResetBackoff();
    AutoReConnectLogin();
}

void ReconnectCtrl::OnNetLost(const std::any&) { AutoReConnectLogin(); }

}  // namespace tovrane
