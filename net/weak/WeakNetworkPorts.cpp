#include "net/weak/WeakNetworkPorts.h"

#include "net/info/InfoPorts.h"
#include "net/weak/WeakNetworkCtrl.h"

namespace tovrane {

namespace {

// Balance requests wait while offline play blocks them; they go out through the session.
struct WeakNetworkInfoSession final : InfoSessionPort {
    bool IsOfflineBlocked() override {
        if (auto* weak = WeakNetworkCtrl::Instance()) return weak->IsOfflineBlocked();
        return InfoSessionPort::IsOfflineBlocked();
    }
};

}  // namespace

void WeakNetworkPorts::Install() { Port<InfoSessionPort>::Install<WeakNetworkInfoSession>(); }

}  // namespace tovrane
