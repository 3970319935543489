#pragma once
// Shows ReconnectUI while the client is offline: on the session's drops and errors, a failed
// connect, the device losing its network, a must-delay, a connection still not logged in 10 s
// after it began, and the requests of other windows; closes it on every kind of login success.
// Never over the start-up update prompt, never twice. Inert with SwitchConfig::EnableReconnect off.
#include <any>
#include <functional>
#include <memory>

#include "net/reconnect/ReconnectUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class ReconnectUICtrl : public HeldWindowCtrl<ReconnectUI> {
public:
    static constexpr const char* kName = "ReconnectUICtrl";
    static constexpr float kConnectingWait = 10.0f;

    bool autoOpen = true;

    ReconnectUICtrl();

    void OpenUI(const std::any& data) override;
    // Closes and forgets the window, then hides the loading mask.
    void CloseUI(const std::any& data) override;

    // The retry button: a new connect and the loading mask, unless the state says a retry cannot
    // help now (a must-delay, a parse error).
    void OnRetry();
    // The feedback button: the window's text to the channel's feedback.
    void OnFeedback();

protected:
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void OnOpenRequest(const std::any& data) { OpenUI(data); }
    void OnLoggedIn(const std::any& data) { CloseUI(data); }
    void OnMustDelay(const std::any& data);
    void OnDelayOver(const std::any& data);
    void OnUpdateUIClosed(const std::any& data);
    void OnConnectFailed(const std::any& data);
    void OnNetConnecting(const std::any& data);
    void OnNetConnected(const std::any& data);
    void OnConnectingTooLong();
};

}  // namespace tovrane
