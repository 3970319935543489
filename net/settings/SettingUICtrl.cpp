#include "net/settings/SettingUICtrl.h"

#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

SettingUICtrl::SettingUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenSettingUI,
                      .closeMsgId = UICtrlMsg::CloseSettingUI,
                      .byName = true}) {}

}  // namespace tovrane
