/*
 * Runs one loop timer per connection and lets a single flag, replyReceived_, decide whether a tick
 * may send. Opening the connection restarts the loop, a sent tick clears the flag, an error-free
 * reply sets it again, and closing or disposal stops the timer. Login data and heartbeat replies
 * both reach the clock through UpdateServerTime, which also announces the change.
 */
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


void HeartBeatCtrl::OnInit() {
    instance_ = this;
    loginModel = moduleMgr ? moduleMgr->GetModel<LoginModel>("LoginModel") : nullptr;
}

void HeartBeatCtrl::OnDispose() {
    // Cleared only while it still points here, so a newer controller's registration is left alone.
    if (instance_ == this) instance_ = nullptr;
    StopLoop();
    loginModel = nullptr;
}

void HeartBeatCtrl::Listen(Subscriptions& on) {
    auto& app = AppDispatcher::Instance();
    on.ToLate<&HeartBeatCtrl::OnNetConnected>(app, AppMsg::NetConnected, this);
    on.ToLate<&HeartBeatCtrl::OnNetClosed>(app, AppMsg::NetClosed, this);
    auto& ctrl = CtrlDispatcher::Instance();
    on.ToLate<&HeartBeatCtrl::OnLoginDone>(ctrl, CtrlMsg::LoginSucceeded, this);
    on.ToLate<&HeartBeatCtrl::OnLoginDone>(ctrl, CtrlMsg::ReloginSucceeded, this);
    on.ToPriority<&HeartBeatCtrl::OnHeartbeatReply>(WSNetDispatcher::Instance(), "S2C_heartbeat", this);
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
    // A heartbeat left unanswered on the previous connection would otherwise keep the flag false
    // and block the ticks of this one.
    replyReceived_ = true;
    if (loginModel && loginModel->loginData) UpdateServerTime(loginModel->loginData->now);
    StopLoop();
    LoginServices::Send(request_);
    loopTask_ = TimerUtil::UnscaledTimer()->AddLoopTimer(ServerTimeMgr::GetSyncInterval(),
                                                         TimerTask::Callback::Bind<&HeartBeatCtrl::OnTick>(this));
}

void HeartBeatCtrl::OnTick(TimerTask&) {
    // A tick is skipped, not queued: if a reply takes two and a half intervals, two ticks pass and
    // the third sends.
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
    // Set before the type check, so a reply without a time still lets the next tick send.
    replyReceived_ = true;
    const auto* typed = dynamic_cast<const S2C_heartbeat*>(&message);
    if (typed && typed->data) UpdateServerTime(typed->data->time);
}

void HeartBeatCtrl::OnLoginDone(const std::any&) {
    if (loginModel && loginModel->loginData) UpdateServerTime(loginModel->loginData->now);
}

void HeartBeatCtrl::OnNetClosed(const std::any&) { StopLoop(); }

}  // namespace tovrane
