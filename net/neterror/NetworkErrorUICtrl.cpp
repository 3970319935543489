#include "net/neterror/NetworkErrorUICtrl.h"

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/neterror/NetworkErrorCtrl.h"
#include "net/neterror/NetworkErrorUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using CtrlListener = CtrlDispatcher::Listener;
}  // namespace

void NetworkErrorUICtrl::OpenUI(const std::any& data) { HeldWindow::Open(window, data, this, this); }

void NetworkErrorUICtrl::CloseUI(const std::any& /*data*/) { HeldWindow::Close(window); }

void NetworkErrorUICtrl::OnRetry() {
    if (auto* ctrl = NetworkErrorCtrl::Instance()) ctrl->ChooseReconnect();
}

void NetworkErrorUICtrl::OnOffline() {
    if (auto* ctrl = NetworkErrorCtrl::Instance()) ctrl->ChooseStayOffline();
}

void NetworkErrorUICtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::OpenNetworkErrorWindow,
                                           CtrlListener::Bind<&NetworkErrorUICtrl::OpenUI>(this));
}

void NetworkErrorUICtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::OpenNetworkErrorWindow,
                                              CtrlListener::Bind<&NetworkErrorUICtrl::OpenUI>(this));
}

}  // namespace tovrane
