#include "net/usersession/UserSessionHooks.h"

#include "net/session/WSNetMgr.h"

namespace tovrane {

bool UserSessionHooks::Online() {
    if (IsOnline) return IsOnline();
    return WSNetMgr::Instance()->IsOnline();
}

bool UserSessionHooks::SendMessage(const BaseC2SJsonProto& message) {
    if (Send) return Send(message);
    return WSNetMgr::Instance()->Send(message);
}

void UserSessionHooks::Clear() {
    LogUserEvent = nullptr;
    LogUserStatus = nullptr;
    LogNormal = nullptr;
    LogNormalForJson = nullptr;
    SessionStartTime = nullptr;
    LoginData = nullptr;
    IsOnline = nullptr;
    Send = nullptr;
}

}  // namespace tovrane
