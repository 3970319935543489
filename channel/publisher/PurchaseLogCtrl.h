#pragma once
// Hears the consume messages of purchases (the publisher's, dispatched locally) and logs them,
// until the shop's purchase controller answers them: it takes the purchase controller's place
// only while nothing else is registered there. It grants nothing.
#include "services/module/BaseCtrl.h"

namespace tovrane {

struct BaseS2CJsonProto;

class PurchaseLogCtrl : public BaseCtrl {
public:
    // The module name it stands in for.
    static constexpr const char* kName = "IAPCtrl";

    // Registers it while the name holds a placeholder.
    static void RegisterStandIn();

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;

private:
    void OnConsumeItem(const BaseS2CJsonProto& message);
};

}  // namespace tovrane
