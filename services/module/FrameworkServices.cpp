#include "services/module/FrameworkServices.h"

#include "services/module/ModuleMgr.h"

namespace tovrane {

void FrameworkServices::BindServices() {
    moduleMgr = ModuleMgr::Instance();
    modelDispatcher = &ModelDispatcher::Instance();
    intDispatcher = &IntDispatcher::Instance();
    ctrlDispatcher = &CtrlDispatcher::Instance();
    uiCtrlDispatcher = &UICtrlDispatcher::Instance();
    dataChangeDispatcher = &DataChangeDispatcher::Instance();
    gameDispatcher = &GameDispatcher::Instance();
    wsNetDispatcher = &WSNetDispatcher::Instance();
}

}  // namespace tovrane
