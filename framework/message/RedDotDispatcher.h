#pragma once
// Red-dot announcements by red-dot id. Only the listener table exists yet; the red-dot tree that
// decides what an id announces comes with the window services.
#include "framework/core/ProcessSingleton.h"
#include "framework/message/ListenerTables.h"
#include "framework/message/ids/MsgTable.h"

namespace tovrane {

class RedDotDispatcher : public ProcessSingleton<RedDotDispatcher>,
                         public ListenerTables<RedDotMsgId, RedDotMsgId, false> {
public:
    using Listener = Delegate<void(RedDotMsgId)>;

    RedDotDispatcher() : ListenerTables("RedDotDispatcher", "RedDotDispatcher") {}

    void Dispatch(RedDotMsgId id) { DispatchTables(id, id); }

    void Clear() { ClearTables(); }
};

}  // namespace tovrane
