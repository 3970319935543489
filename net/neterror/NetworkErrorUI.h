#pragma once
// The network-error window (System layer, modal; the mask does not close it): the session's state,
// refreshed once a second, a retry and an offline button, and a box that makes the answer stick.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class NetworkErrorModel;
class NetworkErrorUICtrl;
enum class LoginState : std::uint8_t;

class NetworkErrorUI : public UIWindow<NetworkErrorUI, NetworkErrorBinding, NetworkErrorUICtrl> {
public:
    // Only its two buttons end it: the mask does not close it.
    static constexpr WindowDescriptor kDescriptor{.name = "NetworkErrorUI",
                                                  .layer = UILayer::System,
                                                  .isUpdate = true,
                                                  .isMask = true,
                                                  .isClickMaskClose = false};
    static constexpr float kRefreshInterval = 1.0f;

    using UIWindow::UIWindow;

    NetworkErrorModel* model = nullptr;
    float refreshInterval = kRefreshInterval;
    float sinceRefresh = 0.0f;

    void RefreshState();

protected:
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;

private:
    void OnRetryClick(ui::EventContext& context);
    void OnOfflineClick(ui::EventContext& context);
    void OnCheckClick(ui::EventContext& context);
    bool IsRememberTicked() const;
};

}  // namespace tovrane
