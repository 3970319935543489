#include "net/update/WaterMaskUICtrl.h"

#include <utility>

#include "framework/launch/SwitchConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/update/WaterMaskUI.h"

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

void WaterMaskUICtrl::OpenUI(const std::any& data) {
    ForgetClosed(window);
    if (window) return;
    window = UIFactory::Create<WaterMaskUI>(this, this);
    auto made = window;
    made->Open(data);
    if (window == made && !made->isOpen) window.reset();
}

void WaterMaskUICtrl::CloseUI(const std::any& /*data*/) {
    ForgetClosed(window);
    if (!window) return;
    auto closing = std::move(window);
    window.reset();
    closing->Close();
}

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
