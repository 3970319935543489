/*
 * Binds the trial friends window's open and close messages to this controller; an open only logs
 * an error and a close does nothing.
 */
#include "features/invite/PayPalTrialFriendsUICtrl.h"

#include "features/invite/InviteSwitches.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

// Uses the payPalTrial flag, separate from the invite flag of InviteUICtrl, so either can be on
// without the other.
PayPalTrialFriendsUICtrl::PayPalTrialFriendsUICtrl() : SwitchedUICtrl(InviteSwitches::payPalTrial) {}

void PayPalTrialFriendsUICtrl::OpenUI(const std::any& /*data*/) {
    LogUtil::LogError("[PayPalTrialFriendsUICtrl]the trial friends window is not part of this build; not opened");
}

void PayPalTrialFriendsUICtrl::CloseUI(const std::any& /*data*/) {}

void PayPalTrialFriendsUICtrl::Listen(Subscriptions& on) {
    on.To<&PayPalTrialFriendsUICtrl::OpenUI>(*uiCtrlDispatcher, UICtrlMsg::OpenPayPalTrialFriendsUI, this);
    on.To<&PayPalTrialFriendsUICtrl::CloseUI>(*uiCtrlDispatcher, UICtrlMsg::ClosePayPalTrialFriendsUI, this);
}

}  // namespace tovrane
