#include "net/update/WaterMaskUICtrl.h"

#include <utility>

#include "framework/launch/SwitchConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/update/WaterMaskUI.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

namespace {
using CtrlListener = CtrlDispatcher::Listener;
using UICtrlListener = UICtrlDispatcher::Listener;
}  // namespace

void WaterMaskUICtrl::Init() {
    if (SwitchConfig::EnableWaterMask) BaseUICtrl::Init();
}

void WaterMaskUICtrl::Dispose() {
    if (SwitchConfig::EnableWaterMask) BaseUICtrl::Dispose();
}

void WaterMaskUICtrl::OpenUI(const std::any& data) { HeldWindow::Open(window, data, this, this); }

void WaterMaskUICtrl::CloseUI(const std::any& /*data*/) { HeldWindow::Close(window); }

void WaterMaskUICtrl::AddListener() {
    ctrlDispatcher->AddListener(CtrlMsg::MainSceneShown, CtrlListener::Bind<&WaterMaskUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::OpenWaterMaskUI, UICtrlListener::Bind<&WaterMaskUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::CloseWaterMaskUI, UICtrlListener::Bind<&WaterMaskUICtrl::CloseUI>(this));
}

void WaterMaskUICtrl::RemoveListener() {
    ctrlDispatcher->RemoveListener(CtrlMsg::MainSceneShown, CtrlListener::Bind<&WaterMaskUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OpenWaterMaskUI, UICtrlListener::Bind<&WaterMaskUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::CloseWaterMaskUI, UICtrlListener::Bind<&WaterMaskUICtrl::CloseUI>(this));
}

}  // namespace tovrane
