/*
 * Polls the session state each frame and turns changes into text, a delayed button page and an
 * analytics event. OnUpdate passes the state to ShowState, which restarts the timer leading to
 * ShowButtons, and then advances the countdown that the controller starts and ends. Clicks go
 * straight to the controller, and view parts are tested before use because a layout may lack them.
 */
#include "net/reconnect/ReconnectUI.h"
#include "net/session/LoginState.h"

#include <cmath>

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppSetting.h"
#include "framework/text/Format.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "net/login/LoginServices.h"
#include "net/reconnect/ReconnectUICtrl.h"
#include "net/session/WSNetMgr.h"
#include "services/ui/UIMgr.h"

namespace tovrane {

namespace {
using Action = Delegate<void()>;
using Click = BaseUI::ClickCallback;

// Without a UI manager there is no loading window, so this counts as closed.
bool LoadingWindowClosed() { return !UIMgr::HasInstance() || !UIMgr::Instance()->IsExistUI("LoadingUI"); }
}  // namespace

void ReconnectUI::OnCreate() {
    if (!view || !view->com_btnStatus_) return;
    if (view->com_btnStatus_->btn_retry)
        view->com_btnStatus_->btn_retry->onClick.Add(Click::Bind<&ReconnectUI::OnClickRetry>(this));
    if (view->com_btnStatus_->btn_feedback)
        view->com_btnStatus_->btn_feedback->onClick.Add(Click::Bind<&ReconnectUI::OnClickFeedback>(this));
}

void ReconnectUI::OnOpen(const std::any& /*data*/) {
    if (!view) return;
    // Hidden until StartCountdown shows it, as most openings have no wait to display.
    if (view->txt_countdown) view->txt_countdown->SetVisible(false);
    if (view->txt_identity) {
        std::string identity = LoginServices::Value("aid").value_or("");
        identity += "\nver";
        identity += AppSetting::AppVersionName;
        view->txt_identity->SetText(identity);
    }
}

void ReconnectUI::OnUpdate() {
    ShowState(WSNetMgr::Instance()->GetState());
    int remaining = 0;
    if (countdown > 0.0f) {
        countdown -= TimeSource::DeltaTime();
        // Rounded up, so 2.3 s left shows 3, and 1 stays until the time has run out.
        remaining = countdown > 0.0f ? static_cast<int>(std::ceil(countdown)) : 0;
    }
    // Written when the whole seconds change, not every frame.
    if (remaining == shownSeconds_ || !view || !view->txt_countdown) return;
    shownSeconds_ = remaining;
    view->txt_countdown->SetText(Format(kCountdownFormat, remaining));
}

void ReconnectUI::ShowState(LoginState state) {
    // Called every frame, so this return keeps the timer from restarting each time and the buttons
    // from never appearing.
    if (state == lastState) return;
    lastState = state;
    TimerUtil::ScaledSimpleTimer()->AddTimer(kButtonsDelay, Action::Bind<&ReconnectUI::ShowButtons>(this));
    if (view && view->txt_status) {
        std::string text = kStatusHead;
        text += LoginStateName(state);
        view->txt_status->SetText(text);
    }
}

void ReconnectUI::ShowButtons() {
    if (view && view->com_btnStatus_ && view->com_btnStatus_->c1)
        view->com_btnStatus_->c1->SetSelectedIndex(CS603_gameWindows::com_btnStatus::PageButtons);
    // The state that held through the delay is reported with the loading window's absence, for
    // example "Connecting,True". This happens even if the button page is missing.
    std::string value(LoginStateName(lastState));
    value += ',';
    value += LoadingWindowClosed() ? "True" : "False";
    LoginServices::ReportEventParam("network_error", value);
}

bool ReconnectUI::AreButtonsShown() const {
    return view && view->com_btnStatus_ && view->com_btnStatus_->c1 &&
           view->com_btnStatus_->c1->selectedIndex() == CS603_gameWindows::com_btnStatus::PageButtons;
}

void ReconnectUI::StartCountdown(float seconds) {
    if (view && view->txt_countdown) view->txt_countdown->SetVisible(true);
    countdown = seconds;
}

// Only hides the text; the remaining seconds keep running down in OnUpdate.
void ReconnectUI::EndCountdown() {
    if (view && view->txt_countdown) view->txt_countdown->SetVisible(false);
}

// The status label already carries its head, so the result begins like "Error: Network error:
// Status: Closed".
std::string ReconnectUI::FeedbackText() const {
    const std::string status = view && view->txt_status ? view->txt_status->text() : std::string();
    return Format(kFeedbackFormat, status, LoadingWindowClosed());
}

void ReconnectUI::OnClose() {
    // The timer is bound to this window and would otherwise fire after it closed.
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(Action::Bind<&ReconnectUI::ShowButtons>(this));
    // Makes the current state count as a change on the next opening, so the text is written and
    // the button delay starts afresh.
    lastState = LoginState::None;
}

void ReconnectUI::OnClickRetry(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->OnRetry();
}

void ReconnectUI::OnClickFeedback(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->OnFeedback();
}

}  // namespace tovrane
