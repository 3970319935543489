/*
 * Links the open message to the window and the window's buttons to NetworkErrorCtrl; an answer
 * given while no such controller is registered is dropped.
 */
#include "net/neterror/NetworkErrorUICtrl.h"

#include "framework/message/ids/CtrlMsg.h"
#include "net/neterror/NetworkErrorCtrl.h"

namespace tovrane {

void NetworkErrorUICtrl::OnRetry() {
    if (auto* ctrl = NetworkErrorCtrl::Instance()) ctrl->ChooseReconnect();
}

void NetworkErrorUICtrl::OnOffline() {
    if (auto* ctrl = NetworkErrorCtrl::Instance()) ctrl->ChooseStayOffline();
}

void NetworkErrorUICtrl::Listen(Subscriptions& on) {
    on.To<&NetworkErrorUICtrl::OpenUI>(CtrlDispatcher::Instance(), CtrlMsg::OpenNetworkErrorWindow, this);
}

}  // namespace tovrane
