#pragma once
// One "C2S_invited" at a time with the waiting mask over it. The mask asks for no time-out of its
// own, so a lost answer would lock the screen: it comes down when the answer arrives, when the
// connection closes, or after kAnswerTimeout seconds with a tip.
#include <any>
#include <string>

#include "framework/message/Subscriptions.h"
#include "platform/engine/Routine.h"

namespace tovrane {

class InvitedRequest {
public:
    static constexpr float kAnswerTimeout = 15.0f;
    static constexpr const char* kNoAnswerTip = "No answer from the server, please try again";

    InvitedRequest() = default;
    InvitedRequest(const InvitedRequest&) = delete;
    InvitedRequest& operator=(const InvitedRequest&) = delete;
    ~InvitedRequest() { StopTimer(); }

    // Sends the code as typed and raises the mask.
    void Send(const std::string& code);
    // The answer came: the mask goes down (also for an answer to another sender's request).
    void Answered();
    // The connection closing, subscribed by the owner in its listener list.
    void OnNetClosed(const std::any& param);
    void Listen(Subscriptions& on);
    bool IsWaiting() const { return waiting_; }

private:
    void OnTimeout();
    void StopTimer();

    engine::RoutineHandle timer_;
    bool waiting_ = false;
};

}  // namespace tovrane
