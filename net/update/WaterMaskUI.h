#pragma once
// The server watermark over the main screen: the player's invite code ("TestServer_" first on the
// local debug server) and a status mark tinted by the session state (shown with the weak-network
// mode only).
#include <any>
#include <memory>
#include <string>

#include "net/session/LoginState.h"
#include "platform/ui/UITypes.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class WaterMaskUICtrl;

class WaterMaskUI : public UIWindow<WaterMaskUI, WaterMaskBinding, WaterMaskUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "WaterMaskUI", .layer = UILayer::System};
    static constexpr ui::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr ui::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr ui::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr const char* kTestServerHead = "TestServer_";

    using UIWindow::UIWindow;

    ui::Color statusColour;

    // The mark's text for the current server environment.
    static std::string MarkText(const std::string& inviteCode);
    // The mark's colour for the device's network and the session.
    static ui::Color StatusColourFor(bool netAvailable, LoginState state, bool online);

protected:
    void OnOpen(const std::any& data) override;
    void Listen(Subscriptions& on) override;

private:
    void SetStatusColour();
    void OnNetStateChanged(const std::any& param);
};

}  // namespace tovrane
