/*
 * Forwards a message to the WSNetMgr session and returns its result.
 */
#include "features/invite/InviteSessionPort.h"

#include "net/session/WSNetMgr.h"

namespace tovrane {

bool InviteSessionPort::Send(const BaseC2SJsonProto& message) { return WSNetMgr::Instance()->Send(message); }

}  // namespace tovrane
