#pragma once
// The framework services a model or controller reaches while it is live (between its init and its
// dispose); null outside that span.
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"

namespace tovrane {

class ModuleMgr;

struct FrameworkServices {
    ModuleMgr* moduleMgr = nullptr;
    ModelDispatcher* modelDispatcher = nullptr;
    IntDispatcher* intDispatcher = nullptr;
    CtrlDispatcher* ctrlDispatcher = nullptr;
    UICtrlDispatcher* uiCtrlDispatcher = nullptr;
    DataChangeDispatcher* dataChangeDispatcher = nullptr;
    GameDispatcher* gameDispatcher = nullptr;
    WSNetDispatcher* wsNetDispatcher = nullptr;

    void BindServices();
    void UnbindServices() { *this = FrameworkServices{}; }
};

}  // namespace tovrane
