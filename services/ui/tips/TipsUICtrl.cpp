#include "services/ui/tips/TipsUICtrl.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "services/ui/tips/TipsUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
using UICtrlListener = UICtrlDispatcher::Listener;
}  // namespace

void TipsUICtrl::Init() {
    if (SwitchConfig::EnableTips) BaseUICtrl::Init();
}

void TipsUICtrl::Dispose() {
    if (SwitchConfig::EnableTips) BaseUICtrl::Dispose();
}

void TipsUICtrl::OpenUI(const std::any& data) {
    if (tipsUI) return;
    tipsUI = UIFactory::Create<TipsContentUI>(this, this);
    // Held in a local: a transition of zero length may close and forget it inside Open.
    auto window = tipsUI;
    window->Open(data);
    // A window that could not be made (its package missing, the manager not started) would
    // otherwise stay held and drop every later tip.
    if (tipsUI == window && !window->isOpen) tipsUI.reset();
}

void TipsUICtrl::CloseUI(const std::any& /*data*/) { HeldWindow::Close(tipsUI); }

void TipsUICtrl::AddListener() {
    AppDispatcher::Instance().AddListener(AppMsg::ShowTips, AppListener::Bind<&TipsUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::OpenTipsUI, UICtrlListener::Bind<&TipsUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::CloseTipsUI, UICtrlListener::Bind<&TipsUICtrl::CloseUI>(this));
}

void TipsUICtrl::RemoveListener() {
    AppDispatcher::Instance().RemoveListener(AppMsg::ShowTips, AppListener::Bind<&TipsUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OpenTipsUI, UICtrlListener::Bind<&TipsUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::CloseTipsUI, UICtrlListener::Bind<&TipsUICtrl::CloseUI>(this));
}

}  // namespace tovrane
