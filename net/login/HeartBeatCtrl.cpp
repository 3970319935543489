#include "net/login/HeartBeatCtrl.h"

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/time/TimerUtil.h"
#include "net/login/LoginServices.h"
#include "net/model/LoginModel.h"
#include "net/session/WSNetMgr.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

using AppListener = AppDispatcher::Listener;
using CtrlListener = CtrlDispatcher::Listener;

void HeartBeatCtrl::OnInit() {
    instance_ = this;
    loginModel = moduleMgr ? moduleMgr->GetModel<LoginModel>("LoginModel") : nullptr;
}

void HeartBeatCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    StopLoop();
    loginModel = nullptr;
}

void HeartBeatCtrl::AddListener() {
    auto& app = AppDispatcher::Instance();
    app.AddLateListener(AppMsg::NetConnected, AppListener::Bind<&HeartBeatCtrl::OnNetConnected>(this));
    app.AddLateListener(AppMsg::NetClosed, AppListener::Bind<&HeartBeatCtrl::OnNetClosed>(this));
    auto& ctrl = CtrlDispatcher::Instance();
    ctrl.AddLateListener(CtrlMsg::LoginSucceeded, CtrlListener::Bind<&HeartBeatCtrl::OnLoginDone>(this));
    ctrl.AddLateListener(CtrlMsg::ReloginSucceeded, CtrlListener::Bind<&HeartBeatCtrl::OnLoginDone>(this));
}

void HeartBeatCtrl::RemoveListener() {
    auto& app = AppDispatcher::Instance();
    app.RemoveLateListener(AppMsg::NetConnected, AppListener::Bind<&HeartBeatCtrl::OnNetConnected>(this));
    app.RemoveLateListener(AppMsg::NetClosed, AppListener::Bind<&HeartBeatCtrl::OnNetClosed>(this));
    auto& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveLateListener(CtrlMsg::LoginSucceeded, CtrlListener::Bind<&HeartBeatCtrl::OnLoginDone>(this));
    ctrl.RemoveLateListener(CtrlMsg::ReloginSucceeded, CtrlListener::Bind<&HeartBeatCtrl::OnLoginDone>(this));
}

void HeartBeatCtrl::AddServerListener() {
    WSNetDispatcher::Instance().AddPriorityListener(
        "S2C_heartbeat", WSNetDispatcher::Listener::Bind<&HeartBeatCtrl::OnHeartbeatReply>(this));
}

void HeartBeatCtrl::RemoveServerListener() {
    WSNetDispatcher::Instance().RemovePriorityListener(
        "S2C_heartbeat", WSNetDispatcher::Listener::Bind<&HeartBeatCtrl::OnHeartbeatReply>(this));
}

void HeartBeatCtrl::UpdateServerTime(std::int64_t seconds) {
    ServerTimeMgr::Instance()->SetServerTime(seconds);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerTimeUpdated);
}

void HeartBeatCtrl::StopLoop() {
    if (!loopTask_) return;
    loopTask_->Stop(false);
    loopTask_.reset();
}

void HeartBeatCtrl::OnNetConnected(const std::any&) {
    replyReceived_ = true;
    if (loginModel && loginModel->loginData) UpdateServerTime(loginModel->loginData->now);
    StopLoop();
    LoginServices::Send(request_);
    loopTask_ = TimerUtil::UnscaledTimer()->AddLoopTimer(ServerTimeMgr::GetSyncInterval(),
                                                         TimerTask::Callback::Bind<&HeartBeatCtrl::OnTick>(this));
}

void HeartBeatCtrl::OnTick(TimerTask&) {
    if (!replyReceived_) return;
    // Cleared only once the heartbeat is really out: a refused send must not stop the heartbeat
    // for the rest of the connection, as no reply could ever set the flag again.
    if (!LoginServices::Send(request_)) return;
    replyReceived_ = false;
    LoginServices::BeginTimed(kTimingEvent);
}

void HeartBeatCtrl::OnHeartbeatReply(const BaseS2CJsonProto& message) {
    if (!message.Err().empty()) return;
    LoginServices::EndTimed(kTimingEvent, kMaxRoundTripMs, false);
    replyReceived_ = true;
    const auto* typed = dynamic_cast<const S2C_heartbeat*>(&message);
    if (typed && typed->data) UpdateServerTime(typed->data->time);
}

void HeartBeatCtrl::OnLoginDone(const std::any&) {
    if (loginModel && loginModel->loginData) UpdateServerTime(loginModel->loginData->now);
}

void HeartBeatCtrl::OnNetClosed(const std::any&) { StopLoop(); }

}  // namespace tovrane
