#include "economy/EconomyModules.h"

#include "economy/exchange/Exchange_CommonCtrl.h"
#include "economy/exchange/Exchange_CommonModel.h"
#include "economy/procedure/ProcedureModules.h"
#include "economy/scroll/ExchangeScroll_CommonModel.h"
#include "economy/table/ExchangeTables.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void EconomyModules::Register() {
    ExchangeTables::Supply();
    ScratchTables::Supply();
    ModuleFactory::RegisterModel<Exchange_CommonModel>("Exchange_CommonModel");
    ModuleFactory::RegisterCtrl<Exchange_CommonCtrl>("Exchange_CommonCtrl");
    ProcedureModules::Register();
    ModuleFactory::RegisterModel<ExchangeScroll_CommonModel>(ExchangeScroll_CommonModel::kName);
}

}  // namespace tovrane
