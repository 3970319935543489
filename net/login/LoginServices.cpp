#include "net/login/LoginServices.h"

#include "net/session/WSNetMgr.h"
#include "platform/native/Reachability.h"

namespace tovrane {

bool LoginSessionPort::ImmediateSend(const BaseC2SJsonProto& message) {
    return WSNetMgr::Instance()->ImmediateSend(message);
}

bool LoginServices::NetAvailable() {
    return native::Reachability::Internet() != native::NetworkReachability::NotReachable;
}

}  // namespace tovrane
