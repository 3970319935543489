#pragma once
// Opens the loading window on the framework's loading messages, moves its bar, and asks for the
// reconnect window when start-up fails or the login configuration request stalls for 5 s. Inert
// with SwitchConfig::EnableLoadingWindow off.
#include <any>

#include "services/ui/HeldWindowCtrl.h"
#include "services/ui/loading/LoadingUI.h"

namespace tovrane {

class LoadingUICtrl : public HeldWindowCtrl<LoadingUIView> {
public:
    static constexpr float kStallSeconds = 5.0f;

    LoadingUICtrl();

protected:
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void OnShowLoadingUI(const std::any& data) { OpenUI(data); }
    void OnHideLoadingUI(const std::any& data) { CloseUI(data); }
    void OnSetProgress(const std::any& data);
    void OnStartUpError(const std::any& data);
    void OnLoginConfigRequest(const std::any& data);
    void OnLoginDone(const std::any& data);
    void OnStall();
    static void OpenReconnect();
};

}  // namespace tovrane
