/*
 * Funnels session loss, network errors, a returning network, app resume and a 10 s loop into
 * AutoReConnectLogin, which queues at most one delayed login attempt behind isAutoReConnecting.
 * OnRetryTimer then makes the attempt and queues another if it could not start. Losses and errors
 * keep the current back-off, while the other triggers reset it first, so a changed situation is
 * tried again after 1 s. Once a session has been asked for, the loop picks up cases where no retry
 * was queued.
 */
#include "net/login/ReconnectCtrl.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"
#include "services/app/AppFacade.h"
#include "services/app/VXApplication.h"

namespace tovrane {

namespace {
// Adding and removing the timer both build the action here, so OnDispose names the same callback
// that AutoReConnectLogin queued.
SimpleTimer::Action RetryAction(ReconnectCtrl* self) {
    return SimpleTimer::Action::Bind<&ReconnectCtrl::OnRetryTimer>(self);
}
}  // namespace

void ReconnectCtrl::OnInit() {
    instance_ = this;
}

// The check runs from start-up: nothing else retries a first connection whose every address
// failed, and it only acts once the start-up step has asked for a session.
void ReconnectCtrl::OnStartUp() { StartPeriodicCheck(); }

// loopTask_ doubles as the running flag, so start-up and the main scene can both call this without
// creating a second loop.
void ReconnectCtrl::StartPeriodicCheck() {
    if (!loopTask_)
        loopTask_ = TimerUtil::ScaledTimer()->AddLoopTimer(
            kCheckInterval, TimerTask::Callback::Bind<&ReconnectCtrl::OnPeriodicCheck>(this));
}

// Both timers hold a raw pointer to this controller, so they must be gone before it is.
void ReconnectCtrl::OnDispose() {
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(RetryAction(this));
    if (loopTask_) loopTask_->Stop(false);
    loopTask_.reset();
    if (instance_ == this) instance_ = nullptr;
}

void ReconnectCtrl::Listen(Subscriptions& on) {
    auto& app = AppDispatcher::Instance();
    on.ToPriority<&ReconnectCtrl::OnNetLost>(app, AppMsg::NetClosed, this);
    on.ToPriority<&ReconnectCtrl::OnNetError>(app, AppMsg::NetError, this);
    on.ToPriority<&ReconnectCtrl::OnNetworkConnected>(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkConnected,
                                                      this);
    on.ToPriority<&ReconnectCtrl::OnAppResumed>(MainThreadDispatcher::Instance(), MainThreadMsg::AppResumed, this);
    on.To<&ReconnectCtrl::OnMainSceneShown>(CtrlDispatcher::Instance(), CtrlMsg::MainSceneShown, this);
}

void ReconnectCtrl::ResetBackoff() {
    isAutoReConnecting = false;
    retryCount = 0;
    retryDelay = kFirstDelay;
}

// Marks the player logged out even when it then returns without queuing a retry.
void ReconnectCtrl::AutoReConnectLogin() {
    auto* session = WSNetMgr::Instance();
    auto* login = LoginCtrl::Instance();
    const bool delay = login != nullptr && login->isDelayLogin;
    const bool netAvailable = LoginServices::NetAvailable();
    const bool paused = AppFacade::application != nullptr && AppFacade::application->IsAppPause;
    LogUtil::LogFormat("[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} "
                       "isDelayLogin:{3} isAutoReConnecting:{4}",
                       paused, session->IsConnected(), netAvailable, delay, isAutoReConnecting);
    OnlineState::isLoggedIn = false;
    if (paused || session->IsConnected() || !netAvailable || delay || isAutoReConnecting) return;
    isAutoReConnecting = true;
    // The first try waits the starting 1 s and each later one doubles it: 1, 2, 4, 8, 16, 32, then
    // 60 because 64 is capped.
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
    // Queues the next try only if the login did not start and the network is up. Without a network
    // the chain stops here, and OnNetworkConnected or the periodic check begins it again.
    if (!login->ConnectLogin() && !session->IsConnected() && LoginServices::NetAvailable()) AutoReConnectLogin();
}

// Leaves a connection attempt in progress alone, and does nothing until a session has been
// requested.
void ReconnectCtrl::OnPeriodicCheck(TimerTask&) {
    auto* session = WSNetMgr::Instance();
    if (!session->ConnectRequested() || session->IsConnected() || session->IsConnecting()) return;
    if (!LoginServices::NetAvailable()) return;
    // The reset also clears isAutoReConnecting, which would otherwise make the next call return
    // without queuing anything.
    ResetBackoff();
    AutoReConnectLogin();
}

void ReconnectCtrl::OnNetLost(const std::any&) { AutoReConnectLogin(); }

void ReconnectCtrl::OnNetError(const std::any&) {
    LoginServices::ReportEventParam("networkavailable_connect_error", LoginServices::Value("network").value_or(""));
    AutoReConnectLogin();
}

void ReconnectCtrl::OnNetworkConnected(const std::any&) {
    // Network news that arrives before a session was requested must not start a login by itself.
    if (!WSNetMgr::Instance()->ConnectRequested()) return;
    ResetBackoff();
    AutoReConnectLogin();
}

// Before the start-up reaches its connect step the start-up itself makes the first connection.
void ReconnectCtrl::OnAppResumed(const std::any&) {
    auto* session = WSNetMgr::Instance();
    if (!session->ConnectRequested() || session->IsConnected() || !LoginServices::NetAvailable()) return;
    if (AppFacade::CurrentLoadStepValue() < static_cast<int>(LoadStep::ConnectLogin)) return;
    ResetBackoff();
    AutoReConnectLogin();
}

}  // namespace tovrane
