#pragma once
// Logs in again by itself whenever the session drops, the device network returns, the app comes
// back to the foreground or the periodic check finds the session down, waiting 1, 2, 4 … up to
// 60 s between failed attempts. What it reads of the session, the login and the app goes through
// `Hooks`, filled with the real ones by default, so tests drive it without a server.
#include <any>
#include <functional>
#include <string>

#include "framework/time/Timer.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class ReconnectCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "ReconnectCtrl";
    static constexpr float kMaxDelay = 60.0f;
    static constexpr int kConnectLoginStep = 30;

    struct Hooks {
        std::function<bool()> isAppPaused;
        std::function<bool()> isConnected;
        std::function<bool()> isConnecting;
        std::function<bool()> isNetAvailable;
        std::function<bool()> isDelayLogin;
        std::function<bool()> connectLogin;
        // Whether a connection was ever asked for in this run.
        std::function<bool()> connectEverRequested;
        // The start-up step reached (30: the connect step).
        std::function<int()> startUpStep;
        std::function<std::string()> networkType;
        std::function<void(const std::string& name, const std::string& value)> reportEvent;
        std::function<void(bool)> setLoggedIn;
    };
    // The hooks in use; empty ones answer from the session, the login controller and the device.
    static inline Hooks hooks;

    static ReconnectCtrl* Instance() { return instance_; }

    void ResetBackoff();
    void AutoReConnectLogin();
    void OnRetryTimer();
    void OnPeriodicCheck(TimerTask& task);
    void StartPeriodicCheck();

    void OnNetworkConnected(const std::any& param);
    void OnAppResumed(const std::any& param);
    void OnNetClosed(const std::any& param);
    void OnNetError(const std::any& param);
    void OnMainSceneShown(const std::any& param);

    bool isAutoReConnecting() const { return isAutoReConnecting_; }
    int retryCount() const { return retryCount_; }
    float retryDelay() const { return retryDelay_; }
    float checkInterval = 10.0f;
    bool IsChecking() const { return loopTask_ != nullptr; }

    void GameStart() override;

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    bool Connected() const;
    bool NetAvailable() const;

    bool isAutoReConnecting_ = false;
    int retryCount_ = 0;
    float retryDelay_ = 1.0f;
    TimerTaskPtr loopTask_;
    static inline ReconnectCtrl* instance_ = nullptr;
};

}  // namespace tovrane
