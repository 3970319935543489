/*
 * Registers the network-error model, controller, UI type and UI controller plus the weak-network
 * controller. Four are keyed by the kName of their own class, while NetworkErrorUI is registered
 * by its type alone, without a name.
 */
#include "net/weak/WeakNetworkModules.h"

#include "net/neterror/NetworkErrorCtrl.h"
#include "net/neterror/NetworkErrorModel.h"
#include "net/neterror/NetworkErrorUI.h"
#include "net/neterror/NetworkErrorUICtrl.h"
#include "net/weak/WeakNetworkCtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void WeakNetworkModules::Register() {
    ModuleFactory::RegisterModel<NetworkErrorModel>(NetworkErrorModel::kName);
    ModuleFactory::RegisterCtrl<NetworkErrorCtrl>(NetworkErrorCtrl::kName);
    ModuleFactory::RegisterUIType<NetworkErrorUI>();
    ModuleFactory::RegisterUICtrl<NetworkErrorUICtrl>(NetworkErrorUICtrl::kName);
    ModuleFactory::RegisterCtrl<WeakNetworkCtrl>(WeakNetworkCtrl::kName);
}

}  // namespace tovrane
