#pragma once
// Empties the message dispatchers at restart so no listener of the old modules survives into the
// new start-up. The dispatchers themselves stay, so references cached by the module bases hold.
#include "framework/singleton/Singleton.h"

namespace tovrane {

class DispatcherMgr : public Singleton<DispatcherMgr> {
public:
    void Dispose() override;

    // IntDispatcher, the value-change dispatchers and the event dispatcher keep their listeners.
    static void ClearAllDispatchers();

private:
    friend class Singleton<DispatcherMgr>;
    DispatcherMgr() = default;
};

}  // namespace tovrane
