#pragma once
// Opens the network-error window on CtrlMsg OpenNetworkErrorWindow (one at a time) and passes its
// two answers to the network-error controller.
#include "net/neterror/NetworkErrorUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class NetworkErrorUICtrl : public HeldWindowCtrl<NetworkErrorUI> {
public:
    static constexpr const char* kName = "NetworkErrorUICtrl";

    NetworkErrorUICtrl() : HeldWindowCtrl({}) {}

    void OnRetry();
    void OnOffline();

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
