/*
 * Joins the pop-up's view to its controller: the buttons are bound before opening, the reward text
 * is set on opening, and clicks pass the typed code or a close request to ctrl. View parts are
 * tested before use, so a missing one is skipped.
 */
#include "features/invite/ReferralCodeUI.h"

#include "features/invite/ReferralCodeUICtrl.h"
#include "framework/text/Format.h"
#include "net/usersession/PlayerInviteInfo.h"

namespace tovrane {

namespace {
using Click = BaseUI::ClickCallback;
}  // namespace

void ReferralCodeUI::ShowReferralError(int page) {
    if (view && view->c1) view->c1->SetSelectedIndex(page);
}

std::string ReferralCodeUI::GetInputCode() const {
    // A missing view or input reads as an empty code, which the controller answers with the error
    // page instead of a request.
    return view && view->input_code ? view->input_code->text() : std::string();
}

std::string ReferralCodeUI::RewardText() { return "+ " + Format("{0}", PlayerInviteInfo::Instance()->GetInvitedCredit()); }

void ReferralCodeUI::OnOpenBefore(const std::any& /*data*/) {
    if (!view) return;
    if (view->btn_confirm) view->btn_confirm->onClick.Add(Click::Bind<&ReferralCodeUI::OnClickConfirm>(this));
    if (view->btn_close) view->btn_close->onClick.Add(Click::Bind<&ReferralCodeUI::OnClickClose>(this));
}

void ReferralCodeUI::OnOpen(const std::any& /*data*/) {
    if (view && view->txt_reward) view->txt_reward->SetText(RewardText());
}

void ReferralCodeUI::OnClickConfirm(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->SubmitReferralCode(GetInputCode());
}

void ReferralCodeUI::OnClickClose(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->CloseUI({});
}

}  // namespace tovrane
