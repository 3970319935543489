/*
 * Ties the watermark window to its open and close messages and its feature switch, and opens it
 * when the main scene shows.
 */
#include "net/update/WaterMaskUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

WaterMaskUICtrl::WaterMaskUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenWaterMaskUI,
                      .closeMsgId = UICtrlMsg::CloseWaterMaskUI,
                      .featureSwitch = &SwitchConfig::EnableWaterMask}) {}

void WaterMaskUICtrl::Listen(Subscriptions& on) {
    // OpenUI itself is the handler, so the message's payload arrives as its data.
    on.To<&WaterMaskUICtrl::OpenUI>(*ctrlDispatcher, CtrlMsg::MainSceneShown, this);
}

}  // namespace tovrane
