/*
 * Registers the raffle's model and controller under their kName strings; RaffleCtrl::OnInit finds
 * the model by that same name.
 */
#include "features/raffle/RaffleModules.h"

#include "features/raffle/RaffleCtrl.h"
#include "features/raffle/RaffleModel.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void RaffleModules::Register() {
    ModuleFactory::RegisterModel<RaffleModel>(RaffleModel::kName);
    ModuleFactory::RegisterCtrl<RaffleCtrl>(RaffleCtrl::kName);
}

}  // namespace tovrane
