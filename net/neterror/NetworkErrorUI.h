#pragma once
// The network-error window (System layer, modal; the mask does not close it): the session's state,
// refreshed once a second, a retry and an offline button, and a box that makes the answer stick.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "services/ui/BaseUI.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class NetworkErrorModel;
class NetworkErrorUICtrl;
enum class LoginState : std::uint8_t;

class NetworkErrorUI : public BaseUI {
public:
    static constexpr float kRefreshInterval = 1.0f;

    NetworkErrorUI(BaseUICtrl* baseUICtrl, NetworkErrorUICtrl* ctrl);

    NetworkErrorUICtrl* ctrl = nullptr;
    NetworkErrorModel* model = nullptr;
    std::shared_ptr<NetworkErrorBinding> view;
    float refreshInterval = kRefreshInterval;
    float sinceRefresh = 0.0f;

    void RefreshState();


protected:
    void SetUIConfig(UIConfiglike& config) override;
    void OnInit() override;
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;

private:
    void OnRetryClick(ui::EventContext& context);
    void OnOfflineClick(ui::EventContext& context);
    void OnCheckClick(ui::EventContext& context);
    bool IsRememberTicked() const;
};

}  // namespace tovrane
