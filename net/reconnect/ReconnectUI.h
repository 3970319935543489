#pragma once
// The blocking window shown while the client is offline: the session state, a must-delay
// countdown, and retry and feedback buttons that appear once a state has held for 5 s.
#include <any>
#include <memory>
#include <string>

#include "net/session/LoginState.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS603_gameWindows.h"

namespace tovrane {

class ReconnectUICtrl;

class ReconnectUI : public UIWindow<ReconnectUI, ReconnectBinding, ReconnectUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "ReconnectUI",
                                                  .layer = UILayer::System,
                                                  .isUpdate = true,
                                                  .isMask = true};
    static constexpr float kButtonsDelay = 5.0f;
    static constexpr const char* kStatusHead = "Status: ";
    static constexpr const char* kCountdownFormat = "Please wait {0}s...";
    static constexpr const char* kFeedbackFormat = "Error: Network error: {0}, GameSence Shown: {1}";

    using UIWindow::UIWindow;

    float countdown = 0.0f;
    LoginState lastState = LoginState::None;

    // A change of state restarts the 5 s before the buttons show.
    void ShowState(LoginState state);
    void StartCountdown(float seconds);
    void EndCountdown();
    std::string FeedbackText() const;
    bool AreButtonsShown() const;

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;
    void OnClose() override;

private:
    void ShowButtons();
    void OnClickRetry(ui::EventContext& context);
    void OnClickFeedback(ui::EventContext& context);

    // The whole seconds the countdown text shows; -1 before the first frame wrote it.
    int shownSeconds_ = -1;
};

}  // namespace tovrane
