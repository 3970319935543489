/*
 * Sends an inviter code, raises the loading mask and waits for one of three ends: Answered,
 * OnNetClosed or OnTimeout. Each end clears waiting_ and closes the mask, and timer_ holds the
 * pending time-out so that an earlier end can cancel it.
 */
#include "features/invite/InvitedRequest.h"

#include "features/invite/InviteSessionPort.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/DelayCallMgr.h"
#include "net/protocol/ProtoRecords.h"

namespace tovrane {

void InvitedRequest::Send(const std::string& code) {
    C2S_invited message;
    message.data.emplace();
    message.data->code = code;
    Port<InviteSessionPort>::Get().Send(message);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoadingUI, std::any(DelayActionInfo(-1.0f, {})));
    // Drops the timer of an earlier Send. If a second code went out 10 s after the first, the old
    // timer would otherwise fire 5 s into the new wait and close its mask.
    StopTimer();
    waiting_ = true;
    timer_ = DelayCallMgr::Instance()->DelayCall(kAnswerTimeout, DelayCallMgr::Action::Bind<&InvitedRequest::OnTimeout>(this));
}

void InvitedRequest::Answered() {
    StopTimer();
    waiting_ = false;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseGameLoadingUI);
}

void InvitedRequest::OnNetClosed(const std::any& /*param*/) {
    // With no request pending, a loading mask on screen may belong to other code, so it is left
    // alone.
    if (!waiting_) return;
    LogUtil::LogWarning("[InvitedRequest]connection closed before the invite answer; mask closed");
    StopTimer();
    waiting_ = false;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseGameLoadingUI);
}

void InvitedRequest::Listen(Subscriptions& on) {
    on.To<&InvitedRequest::OnNetClosed>(AppDispatcher::Instance(), AppMsg::NetClosed, this);
}

void InvitedRequest::OnTimeout() {
    // This timer has just fired, so its handle is forgotten, not stopped.
    timer_ = {};
    if (!waiting_) return;
    waiting_ = false;
    LogUtil::LogWarningFormat("[InvitedRequest]no invite answer in {0} s; mask closed", kAnswerTimeout);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseGameLoadingUI);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTips, std::any(std::string(kNoAnswerTip)));
}

void InvitedRequest::StopTimer() {
    // The destructor comes through here too, when the timer manager may already be gone.
    if (timer_ && DelayCallMgr::HasInstance()) DelayCallMgr::Instance()->StopDelayCall(timer_);
    timer_ = {};
}

}  // namespace tovrane
