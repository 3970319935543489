/*
 * Wires the window's buttons on opening, polls the session state into a text field, and hands the
 * clicked answer to its controller before saving the remember box and closing. Each view part is
 * checked before use, so a layout lacking one still opens.
 */
#include "net/neterror/NetworkErrorUI.h"

#include "framework/clock/TimeSource.h"
#include "net/neterror/NetworkErrorModel.h"
#include "net/neterror/NetworkErrorUICtrl.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {
using Click = BaseUI::ClickCallback;
}  // namespace

void NetworkErrorUI::OnInit() {
    model = moduleMgr ? moduleMgr->GetModel<NetworkErrorModel>(NetworkErrorModel::kName) : nullptr;
}

void NetworkErrorUI::OnOpen(const std::any& /*data*/) {
    if (view) {
        if (view->btn_retry) view->btn_retry->onClick.Add(Click::Bind<&NetworkErrorUI::OnRetryClick>(this));
        if (view->btn_offline) view->btn_offline->onClick.Add(Click::Bind<&NetworkErrorUI::OnOfflineClick>(this));
        if (view->btn_gou_) view->btn_gou_->onClick.Add(Click::Bind<&NetworkErrorUI::OnCheckClick>(this));
    }
    RefreshState();
}

// The counter restarts from zero rather than keeping the remainder: with 0.4 s frames the refresh
// comes on the third, at 1.2 s, and the extra 0.2 s is dropped.
void NetworkErrorUI::OnUpdate() {
    sinceRefresh += TimeSource::DeltaTime();
    if (sinceRefresh >= refreshInterval) {
        sinceRefresh = 0.0f;
        RefreshState();
    }
}

void NetworkErrorUI::RefreshState() {
    if (!view || !view->txt_state) return;
    // With no session manager the window shows the None state instead of asking for an instance.
    const LoginState state = WSNetMgr::HasInstance() ? WSNetMgr::Instance()->GetState() : LoginState::None;
    view->txt_state->SetText(std::string(LoginStateName(state)));
}

// A missing view or box counts as not ticked.
bool NetworkErrorUI::IsRememberTicked() const { return view && view->btn_gou_ && view->btn_gou_->selected(); }

// The answer is announced first; the box counts for either answer.
void NetworkErrorUI::OnRetryClick(ui::EventContext& /*context*/) {
    if (ctrl) ctrl->OnRetry();
    if (model) model->rememberChoice = IsRememberTicked();
    CloseSelf();
}

void NetworkErrorUI::OnOfflineClick(ui::EventContext& /*context*/) {
    if (ctrl) ctrl->OnOffline();
    if (model) model->rememberChoice = IsRememberTicked();
    CloseSelf();
}

void NetworkErrorUI::OnCheckClick(ui::EventContext& /*context*/) {}

}  // namespace tovrane
