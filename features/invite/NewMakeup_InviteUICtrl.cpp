/*
 * Takes an inviter code from check to answer: SubmitInviterCode tests its length and passes it to
 * request_, which sends it and holds the mask until OnS2C_invited reports the reply. Listen must
 * have run for replies, window messages and a closing connection to arrive. The model is fetched
 * in OnInit and only remembers the last code sent.
 */
#include "features/invite/NewMakeup_InviteUICtrl.h"

#include "features/invite/NewMakeup_InviteModel.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/common/CommonHelper.h"
#include "net/model/LoginModel.h"
#include "services/langue/LangueCtrl.h"
#include "services/module/ModuleMgr.h"
#include "services/table/langue/LangueTables.h"

namespace tovrane {

namespace {
// Compared with std::string::size(), so it counts bytes: a non-ASCII character takes up more than
// one of the 7.
constexpr std::size_t kCodeLength = 7;

bool FunctionsEnabled() {
    const LoginModel* login = LoginModel::Registered();
    // With no login model registered the functions count as enabled.
    return login == nullptr || login->IsFunctionsEnabled();
}
}  // namespace

void NewMakeup_InviteUICtrl::OnInit() {
    model_ = ModuleMgr::Instance()->GetModel<NewMakeup_InviteModel>(NewMakeup_InviteModel::kName);
}

void NewMakeup_InviteUICtrl::OpenUI(const std::any& /*data*/) {
    if (!FunctionsEnabled()) return;
    LogUtil::LogError("[NewMakeup_InviteUICtrl]the invite-rewards window is not part of this build; not opened");
}

void NewMakeup_InviteUICtrl::CloseUI(const std::any& /*data*/) {}

void NewMakeup_InviteUICtrl::SubmitInviterCode(const std::string& code) {
    if (code.size() != kCodeLength) {
        CommonHelper::Instance()->ShowTips(LangueText::GetText(LangueVOSKey::Please_input_correct_code));
        return;
    }
    request_.Send(code);
    // Set only after the length check, so a refused code leaves the previous one in place.
    if (model_ != nullptr) model_->lastInviterCode = code;
}

void NewMakeup_InviteUICtrl::OnS2C_invited(const BaseS2CJsonProto& answer) {
    // Runs for success and error alike, so the mask is down before an error tip shows.
    request_.Answered();
    // A missing or empty err means there is nothing to tell the player.
    if (answer.err && !answer.err->empty()) CommonHelper::Instance()->ShowTips(*answer.err);
}

void NewMakeup_InviteUICtrl::OnGiftsSwitchChanged(const std::any& /*param*/) {
    if (!CommonHelper::Instance()->IsGiftsOpen()) LogUtil::LogError(kBlacklistedLog);
}

void NewMakeup_InviteUICtrl::Listen(Subscriptions& on) {
    on.To<&NewMakeup_InviteUICtrl::OpenUI>(*uiCtrlDispatcher, UICtrlMsg::OpenNewMakeup_InviteUI, this);
    on.To<&NewMakeup_InviteUICtrl::CloseUI>(*uiCtrlDispatcher, UICtrlMsg::CloseNewMakeup_InviteUI, this);
    on.To<&NewMakeup_InviteUICtrl::OnGiftsSwitchChanged>(*ctrlDispatcher, CtrlMsg::GiftsSwitchChanged, this);
    on.To<&NewMakeup_InviteUICtrl::OnS2C_invited>(*wsNetDispatcher, "S2C_invited", this);
    // Adds the request's own connection-closed handler, without which a dropped connection would
    // keep the mask up until the time-out.
    request_.Listen(on);
}

}  // namespace tovrane
