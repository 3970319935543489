/*
 * Turns several triggers into one delayed login attempt. Network, resume, close, error and
 * periodic-check handlers end in AutoReConnectLogin, which checks the conditions and schedules
 * OnRetryTimer; that calls the login and, if it could not start, goes back to AutoReConnectLogin
 * with a longer wait. Handlers that see a fresh chance call ResetBackoff first, while close and
 * error keep the count so that repeated drops wait longer. The flag isAutoReConnecting_ is what
 * stops overlapping triggers from scheduling twice.
 */
#include "net/reconnect/ReconnectCtrl.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/time/TimerUtil.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
using CtrlListener = CtrlDispatcher::Listener;
using ChannelListener = ChannelDispatcher::Listener;
using MainListener = MainThreadDispatcher::Listener;

// Calling an empty std::function would throw, hence the test. The fallback is an ordinary
// argument, so it is computed even when the hook is set.
bool Ask(const std::function<bool()>& hook, bool fallback) { return hook ? hook() : fallback; }
const char* Text(bool value) { return value ? "True" : "False"; }
}  // namespace

void ReconnectCtrl::OnInit() { instance_ = this; }

// Both timers hold callbacks bound to this object and must go before it does. The instance pointer
// is cleared only if it still points here, so a controller set up later keeps its place.
void ReconnectCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    if (auto* timer = TimerUtil::ScaledSimpleTimer())
        timer->RemoveTimer(SimpleTimer::Action::Bind<&ReconnectCtrl::OnRetryTimer>(this));
    if (loopTask_) {
        if (auto* timer = TimerUtil::ScaledTimer()) timer->RemoveTimer(loopTask_);
        loopTask_ = nullptr;
    }
}

// Every registration needs its twin in RemoveListener, with the same message, method and kind of
// listener; MainSceneShown is the one added without priority.
void ReconnectCtrl::AddListener() {
    ChannelDispatcher::Instance().AddPriorityListener(ChannelRawMsg::NetworkConnected,
                                                      ChannelListener::Bind<&ReconnectCtrl::OnNetworkConnected>(this));
    MainThreadDispatcher::Instance().AddPriorityListener(MainThreadMsg::AppResumed,
                                                         MainListener::Bind<&ReconnectCtrl::OnAppResumed>(this));
    AppDispatcher::Instance().AddPriorityListener(AppMsg::NetClosed, AppListener::Bind<&ReconnectCtrl::OnNetClosed>(this));
    AppDispatcher::Instance().AddPriorityListener(AppMsg::NetError, AppListener::Bind<&ReconnectCtrl::OnNetError>(this));
    CtrlDispatcher::Instance().AddListener(CtrlMsg::MainSceneShown, CtrlListener::Bind<&ReconnectCtrl::OnMainSceneShown>(this));
}

void ReconnectCtrl::RemoveListener() {
    ChannelDispatcher::Instance().RemovePriorityListener(ChannelRawMsg::NetworkConnected,
                                                         ChannelListener::Bind<&ReconnectCtrl::OnNetworkConnected>(this));
    MainThreadDispatcher::Instance().RemovePriorityListener(MainThreadMsg::AppResumed,
                                                            MainListener::Bind<&ReconnectCtrl::OnAppResumed>(this));
    AppDispatcher::Instance().RemovePriorityListener(AppMsg::NetClosed, AppListener::Bind<&ReconnectCtrl::OnNetClosed>(this));
    AppDispatcher::Instance().RemovePriorityListener(AppMsg::NetError, AppListener::Bind<&ReconnectCtrl::OnNetError>(this));
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::MainSceneShown,
                                              CtrlListener::Bind<&ReconnectCtrl::OnMainSceneShown>(this));
}

// No session manager counts as not connected.
bool ReconnectCtrl::Connected() const {
    if (hooks.isConnected) return hooks.isConnected();
    auto* net = WSNetMgr::Instance();
    return net != nullptr && net->IsConnected();
}

bool ReconnectCtrl::NetAvailable() const { return Ask(hooks.isNetAvailable, LoginServices::NetAvailable()); }

// Clearing the flag matters as much as the delay: with it still set, the next AutoReConnectLogin
// would be refused.
void ReconnectCtrl::ResetBackoff() {
    isAutoReConnecting_ = false;
    retryCount_ = 0;
    retryDelay_ = 1.0f;
}

void ReconnectCtrl::AutoReConnectLogin() {
    const bool paused = Ask(hooks.isAppPaused, false);
    const bool connected = Connected();
    const bool net = NetAvailable();
    const bool delay = hooks.isDelayLogin ? hooks.isDelayLogin()
                                          : (LoginCtrl::Instance() != nullptr && LoginCtrl::Instance()->isDelayLogin);
    std::string line = "[LoginCtrl]AutoReConnectLogin IsAppPause:";
    line.append(Text(paused)).append(" IsConnected:").append(Text(connected));
    line.append(" IsNetAvailable:").append(Text(net)).append(" isDelayLogin:").append(Text(delay));
    line.append(" isAutoReConnecting:").append(Text(isAutoReConnecting_));
    LogUtil::Log(line);
    // Done before the conditions are tested, so the logged-in mark is cleared even when no retry
    // gets scheduled.
    if (hooks.setLoggedIn) {
        hooks.setLoggedIn(false);
    } else {
        OnlineState::isLoggedIn = false;
    }
    // A refused call leaves the count and the delay untouched, so only scheduled retries lengthen
    // the wait.
    if (paused || connected || !net || delay || isAutoReConnecting_) return;
    isAutoReConnecting_ = true;
    retryCount_ += 1;
    // The first retry keeps 1 s and later ones double it: 2, 4, 8, 16, 32, and then 64 is cut to
    // 60.
    if (retryCount_ > 1) retryDelay_ = std::min(retryDelay_ * 2.0f, kMaxDelay);
    if (auto* timer = TimerUtil::ScaledSimpleTimer())
        timer->AddTimer(retryDelay_, SimpleTimer::Action::Bind<&ReconnectCtrl::OnRetryTimer>(this));
}

void ReconnectCtrl::OnRetryTimer() {
    // The retry has fired: clear the flag whatever the outcome, so a connection that fails later
    // is retried by the next trigger instead of being refused as "already scheduled".
    isAutoReConnecting_ = false;
    // The session may have come up during the wait, and another login would then be needless.
    if (Connected()) return;
    const bool delay = hooks.isDelayLogin ? hooks.isDelayLogin()
                                          : (LoginCtrl::Instance() != nullptr && LoginCtrl::Instance()->isDelayLogin);
    if (delay) return;
    const bool started = hooks.connectLogin ? hooks.connectLogin()
                                            : (LoginCtrl::Instance() != nullptr && LoginCtrl::Instance()->ConnectLogin());
    // When nothing was started, no close or error of that attempt can be counted on to trigger the
    // next one, so it is scheduled here. A connection that starts and then drops comes back
    // through OnNetClosed or OnNetError.
    if (!started && !Connected() && NetAvailable()) AutoReConnectLogin();
}

void ReconnectCtrl::OnNetworkConnected(const std::any&) {
    // With the hook set, a network event before any connection was asked for does not cause a
    // login; with it empty, the answer is yes.
    if (!Ask(hooks.connectEverRequested, true)) return;
    ResetBackoff();
    AutoReConnectLogin();
}

void ReconnectCtrl::OnAppResumed(const std::any&) {
    if (!Ask(hooks.connectEverRequested, true)) return;
    const int step = hooks.startUpStep ? hooks.startUpStep() : kConnectLoginStep;
    // Step 30 passes and 29 does not. These tests come before the reset, so a resume with nothing
    // to do leaves the backoff alone.
    if (step < kConnectLoginStep || Connected() || !NetAvailable()) return;
    ResetBackoff();
    AutoReConnectLogin();
}

void ReconnectCtrl::OnNetClosed(const std::any&) { AutoReConnectLogin(); }

void ReconnectCtrl::OnNetError(const std::any&) {
    const std::string type = hooks.networkType ? hooks.networkType() : std::string();
    if (hooks.reportEvent) hooks.reportEvent("networkavailable_connect_error", type);
    AutoReConnectLogin();
}

void ReconnectCtrl::GameStart() {
    BaseCtrl::GameStart();
    StartPeriodicCheck();
}

void ReconnectCtrl::OnMainSceneShown(const std::any&) { StartPeriodicCheck(); }

// Both GameStart and OnMainSceneShown call this, in whichever order, and the second finds the task
// and returns. checkInterval is read at the start, so a change while the loop runs has no effect
// on it.
void ReconnectCtrl::StartPeriodicCheck() {
    if (loopTask_) return;
    if (auto* timer = TimerUtil::ScaledTimer())
        loopTask_ = timer->AddLoopTimer(checkInterval, TimerTask::Callback::Bind<&ReconnectCtrl::OnPeriodicCheck>(this));
}

void ReconnectCtrl::OnPeriodicCheck(TimerTask&) {
    const bool connecting = hooks.isConnecting ? hooks.isConnecting()
                                               : (WSNetMgr::Instance() != nullptr && WSNetMgr::Instance()->IsConnecting());
    // An attempt already under way is left to finish instead of being joined by a second one.
    if (Connected() || connecting || !NetAvailable()) return;
    ResetBackoff();
    AutoReConnectLogin();
}

}  // namespace tovrane
