/*
 * Registers the SDK controller unconditionally, while the purchase logger steps in only where its
 * name holds a placeholder.
 */
#include "channel/publisher/PublisherModules.h"

#include "channel/publisher/HalvenorSDKCtrl.h"
#include "channel/publisher/PurchaseLogCtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void PublisherModules::Register() {
    ModuleFactory::RegisterCtrl<HalvenorSDKCtrl>(HalvenorSDKCtrl::kName);
    PurchaseLogCtrl::RegisterStandIn();
}

}  // namespace tovrane
