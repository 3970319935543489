/*
 * Answers through the hook when one is set, and asks the network session singleton directly when
 * none is.
 */
#include "net/info/InfoHooks.h"

#include "net/session/WSNetMgr.h"

namespace tovrane {

bool InfoHooks::OfflineBlocked() {
    if (IsOfflineBlocked) return IsOfflineBlocked();
    return !WSNetMgr::Instance()->IsOnline();
}

bool InfoHooks::SendMessage(const BaseC2SJsonProto& message) {
    if (Send) return Send(message);
    return WSNetMgr::Instance()->Send(message);
}

}  // namespace tovrane
