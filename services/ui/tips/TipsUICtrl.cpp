/*
 * Gives HeldWindowCtrl the open and close messages and the feature switch, and routes
 * AppMsg::ShowTips to OpenUI as a second way in.
 */
#include "services/ui/tips/TipsUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

TipsUICtrl::TipsUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenTipsUI,
                      .closeMsgId = UICtrlMsg::CloseTipsUI,
                      .featureSwitch = &SwitchConfig::EnableTips}) {}

void TipsUICtrl::Listen(Subscriptions& on) {
    on.To<&TipsUICtrl::OpenUI>(AppDispatcher::Instance(), AppMsg::ShowTips, this);
}

}  // namespace tovrane
