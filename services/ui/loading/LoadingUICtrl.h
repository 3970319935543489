#pragma once
// Opens the loading window on the framework's loading messages, moves its bar, and asks for the
// reconnect window when start-up fails or the login configuration request stalls for 5 s. Inert
// with SwitchConfig::EnableLoadingWindow off.
#include <any>
#include <memory>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class LoadingUIView;

class LoadingUICtrl : public BaseUICtrl {
public:
    static constexpr float kStallSeconds = 5.0f;

    std::shared_ptr<LoadingUIView> ui;

    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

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
