/*
 * Turns either button's answer into one bool, keeps it in the model and dispatches it to
 * listeners. Without a model the answer is still announced.
 */
#include "net/neterror/NetworkErrorCtrl.h"

#include <any>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/neterror/NetworkErrorModel.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

void NetworkErrorCtrl::OnInit() {
    instance_ = this;
    model = moduleMgr ? moduleMgr->GetModel<NetworkErrorModel>(NetworkErrorModel::kName) : nullptr;
}

void NetworkErrorCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    model = nullptr;
}

void NetworkErrorCtrl::ChooseReconnect() { Choose(true); }

void NetworkErrorCtrl::ChooseStayOffline() { Choose(false); }

void NetworkErrorCtrl::Choose(bool reconnect) {
    // Stored before the dispatch, so a listener that reads the model finds the new answer there.
    if (model) model->reconnectChosen = reconnect;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NetworkErrorChoice, std::any(reconnect));
}

}  // namespace tovrane
