/*
 * Answers the session port from the network session; no session instance counts as offline.
 */
#include "net/info/InfoPorts.h"

#include "net/session/WSNetMgr.h"

namespace tovrane {

bool InfoSessionPort::IsOfflineBlocked() { return !(WSNetMgr::HasInstance() && WSNetMgr::Instance()->IsOnline()); }

bool InfoSessionPort::Send(const BaseC2SJsonProto& message) { return WSNetMgr::Instance()->Send(message); }

}  // namespace tovrane
