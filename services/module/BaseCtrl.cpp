#include "services/module/BaseCtrl.h"

#include "services/module/ModuleMgr.h"

namespace tovrane {

void BaseCtrl::Construct() {
    if (!isEnabled) return;
    OnConstruct();
    isConstructed_ = true;
}

void BaseCtrl::Init() {
    if (!isEnabled) return;
    BindFramework();
    // Listeners are in place before OnInit, so OnInit may dispatch what this controller handles.
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::StartUp() {
    if (isEnabled) OnStartUp();
}

void BaseCtrl::ReadData() { OnReadData(); }

void BaseCtrl::GameStart() {
    if (isEnabled) OnGameStart();
}

void BaseCtrl::Dispose() {
    if (!isEnabled) return;
    RemoveListener();
    RemoveServerListener();
    OnDispose();
    UnbindFramework();
    isConstructed_ = false;
}

void BaseCtrl::BindFramework() {
    moduleMgr = ModuleMgr::Instance();
    modelDispatcher = &ModelDispatcher::Instance();
    intDispatcher = &IntDispatcher::Instance();
    ctrlDispatcher = &CtrlDispatcher::Instance();
    uiCtrlDispatcher = &UICtrlDispatcher::Instance();
    dataChangeDispatcher = &DataChangeDispatcher::Instance();
    gameDispatcher = &GameDispatcher::Instance();
    wsNetDispatcher = &WSNetDispatcher::Instance();
}

void BaseCtrl::UnbindFramework() {
    moduleMgr = nullptr;
    modelDispatcher = nullptr;
    intDispatcher = nullptr;
    ctrlDispatcher = nullptr;
    uiCtrlDispatcher = nullptr;
    dataChangeDispatcher = nullptr;
    gameDispatcher = nullptr;
    wsNetDispatcher = nullptr;
}

}  // namespace tovrane
