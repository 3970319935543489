/*
 * Handles the player's invite code and link: copying goes through the current channel, sharing
 * through ChannelMgr, and each of these actions also logs a click event. Code and link are read
 * from PlayerInviteInfo at the moment of the click, so no copy is held here. Open and close arrive
 * as dispatcher messages bound in Listen.
 */
#include "features/invite/InviteUICtrl.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/game/ChannelMgr.h"
#include "features/invite/InviteSwitches.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/model/LoginModel.h"
#include "net/usersession/PlayerInviteInfo.h"

namespace tovrane {

namespace {
// Without a current channel nothing is copied and the hint is not passed on either.
void Copy(const std::string& text, const std::string& hint) {
    channel::BaseChannel* current = channel::Channel::Current();
    if (current != nullptr) current->Copy(text, hint);
}

// `b` of the login answer; false before a login.
bool LoginB() {
    // Both the model and its loginData may be absent, so each is tested before b is read.
    const LoginModel* login = LoginModel::Registered();
    return login != nullptr && login->loginData && login->loginData->b;
}
}  // namespace

// Takes the flag from InviteSwitches, not from SwitchConfig, so a value set by a test counts.
InviteUICtrl::InviteUICtrl() : SwitchedUICtrl(InviteSwitches::invite) {}

void InviteUICtrl::OpenUI(const std::any& /*data*/) {
    LogUtil::LogError("[InviteUICtrl]the invite window is not part of this build; not opened");
}

void InviteUICtrl::CloseUI(const std::any& /*data*/) {}

// With no window held there is nothing to refresh.
void InviteUICtrl::OnInfoUpdated(const std::any& /*param*/) {}

// The click event is logged whether or not a channel was there to copy.
void InviteUICtrl::CopyInviteCode() {
    Copy(PlayerInviteInfo::Instance()->GetInviteCode(), kCodeCopied);
    ChannelMgr::Instance()->LogEvent("invite_ui_invitecode_copy_btn_click");
}

void InviteUICtrl::CopyInviteLink() {
    Copy(PlayerInviteInfo::Instance()->GetShareLink(), kLinkCopied);
    ChannelMgr::Instance()->LogEvent("invite_ui_invite_link_copy_btn_click");
}

void InviteUICtrl::ShareInvite() {
    // The flag is passed negated: before a login LoginB() is false, so the call gets true.
    ChannelMgr::Instance()->ShareInviteCode(PlayerInviteInfo::Instance()->GetInviteCode(), !LoginB());
    ChannelMgr::Instance()->LogEvent("invite_ui_distribution_btn_get_click");
}

void InviteUICtrl::OpenReferralCode() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenReferralCodeUI); }

void InviteUICtrl::Listen(Subscriptions& on) {
    on.To<&InviteUICtrl::OnInfoUpdated>(*ctrlDispatcher, CtrlMsg::InfoUpdated, this);
    on.To<&InviteUICtrl::OpenUI>(*uiCtrlDispatcher, UICtrlMsg::OpenInviteUI, this);
    on.To<&InviteUICtrl::CloseUI>(*uiCtrlDispatcher, UICtrlMsg::CloseInviteUI, this);
}

}  // namespace tovrane
