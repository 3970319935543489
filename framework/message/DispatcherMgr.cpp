/*
 * Empties a fixed set of process-wide dispatchers, either directly through the static call or when
 * the manager is disposed. Dispatchers that do not appear in the list keep their listeners.
 */
#include "framework/message/DispatcherMgr.h"

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/RedDotDispatcher.h"
#include "framework/message/WSNetDispatcher.h"

namespace tovrane {

void DispatcherMgr::Dispose() {
    Singleton::Dispose();
    // Static, so it relies on no state of this object after the base Dispose.
    ClearAllDispatchers();
}

void DispatcherMgr::ClearAllDispatchers() {
    AppDispatcher::Instance().Clear();
    // Also discards messages posted but not yet delivered.
    ChannelDispatcher::Instance().Clear();
    CtrlDispatcher::Instance().Clear();
    DataChangeDispatcher::Instance().Clear();
    GameDispatcher::Instance().Clear();
    MainThreadDispatcher::Instance().Clear();
    ModelDispatcher::Instance().Clear();
    UICtrlDispatcher::Instance().Clear();
    RedDotDispatcher::Instance()->ClearListeners();
    WSNetDispatcher::Instance().Clear();
    StringDispatcher::Instance().Clear();
}

}  // namespace tovrane
