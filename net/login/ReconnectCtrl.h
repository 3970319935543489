#pragma once
// Starts the login again with a doubling back-off (1, 2, 4 … 60 s of game time) when the session
// drops or errs, the device network comes back or the app returns to the foreground, and checks
// every 10 s that a session once asked for is still up, so a server that was down when the game
// started is reached once it comes up.
#include <any>

#include "framework/time/Timer.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class ReconnectCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "ReconnectCtrl";
    static constexpr float kFirstDelay = 1.0f;
    static constexpr float kMaxDelay = 60.0f;
    static constexpr float kCheckInterval = 10.0f;

    // Also dropped by a reset that never disposed it (the module tables cleared with no quit).
    ~ReconnectCtrl() override {
        if (instance_ == this) instance_ = nullptr;
    }
    static ReconnectCtrl* Instance() { return instance_; }

    void ResetBackoff();
    void AutoReConnectLogin();
    void OnRetryTimer();
    void OnPeriodicCheck(TimerTask& task);
    void OnNetLost(const std::any& param);
    void OnNetError(const std::any& param);
    void OnNetworkConnected(const std::any& param);
    void OnAppResumed(const std::any& param);
    // Starts the 10 s check unless it runs already.
    void StartPeriodicCheck();

    bool isAutoReConnecting = false;
    int retryCount = 0;
    float retryDelay = kFirstDelay;

protected:
    void OnInit() override;
    void OnStartUp() override;
    void OnMainSceneShown(const std::any& /*param*/) { StartPeriodicCheck(); }
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    TimerTaskPtr loopTask_;
    static inline ReconnectCtrl* instance_ = nullptr;
};

}  // namespace tovrane
