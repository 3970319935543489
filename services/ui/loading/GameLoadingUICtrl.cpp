/*
 * Routes messages from two dispatchers to the open and close calls of the base controller.
 */
#include "services/ui/loading/GameLoadingUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

GameLoadingUICtrl::GameLoadingUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenGameLoadingUI,
                      .closeMsgId = UICtrlMsg::CloseGameLoadingUI,
                      .featureSwitch = &SwitchConfig::EnableGameLoadingWindow}) {}

// The plain show message opens with an empty payload, for which the window uses its default wait.
// The timed one and the re-login one pass their own data on, so a DelayActionInfo in it can set
// the wait and action.
void GameLoadingUICtrl::Listen(Subscriptions& on) {
    auto& app = AppDispatcher::Instance();
    on.To<&GameLoadingUICtrl::OpenUI>(*uiCtrlDispatcher, UICtrlMsg::ShowReloginLoading, this);
    on.To<&GameLoadingUICtrl::OnShowGameLoading>(app, AppMsg::ShowGameLoading, this);
    on.To<&GameLoadingUICtrl::OnShowGameLoadingTimed>(app, AppMsg::ShowGameLoadingTimed, this);
    on.To<&GameLoadingUICtrl::OnHideGameLoading>(app, AppMsg::HideGameLoading, this);
}

}  // namespace tovrane
