#pragma once
// Keeps the open session busy and the server clock current: one C2S_heartbeat as soon as the
// socket opens, then one every interval of real time, each only once the previous one was
// answered. Each error-free reply sets the server time; so does every successful login. The
// heartbeat never closes the session: a lost connection is the session's to notice.
#include <any>

#include "framework/time/Timer.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class LoginModel;

class HeartBeatCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "HeartBeatCtrl";
    static constexpr const char* kTimingEvent = "networkavailable_delay";
    static constexpr std::int64_t kMaxRoundTripMs = 60000;

    static HeartBeatCtrl* Instance() { return instance_; }

    void OnNetConnected(const std::any& param);
    void OnNetClosed(const std::any& param);
    void OnLoginDone(const std::any& param);
    void OnHeartbeatReply(const BaseS2CJsonProto& message);
    void OnTick(TimerTask& task);

    bool ReplyReceived() const { return replyReceived_; }
    bool IsLooping() const { return loopTask_ != nullptr; }

    LoginModel* loginModel = nullptr;

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void UpdateServerTime(std::int64_t seconds);
    void StopLoop();

    // The last heartbeat sent has been answered, or none is outstanding.
    bool replyReceived_ = true;
    // Made once and sent again and again: a tick allocates nothing.
    C2S_heartbeat request_;
    TimerTaskPtr loopTask_;

    static inline HeartBeatCtrl* instance_ = nullptr;
};

}  // namespace tovrane
