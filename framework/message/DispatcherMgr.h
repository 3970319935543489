#pragma once
// Empties the message dispatchers at restart so no listener of the old modules survives into the
// new start-up. The dispatchers themselves stay, so references cached by the module bases hold.
#include "framework/core/ProcessSingleton.h"

namespace tovrane {

class DispatcherMgr : public ProcessSingleton<DispatcherMgr> {
public:
    void Dispose();

    // IntDispatcher, the value-change dispatchers and the event dispatcher keep their listeners.
    static void ClearAllDispatchers();
};

}  // namespace tovrane
