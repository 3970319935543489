/*
 * Registers one model and two controllers with the module factory, each under the text name that
 * matches its class.
 */
#include "net/info/InfoModules.h"

#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/info/ModuleControlCtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void InfoModules::Register() {
    ModuleFactory::RegisterModel<InfoModel>("InfoModel");
    ModuleFactory::RegisterCtrl<InfoCtrl>("InfoCtrl");
    ModuleFactory::RegisterCtrl<ModuleControlCtrl>("ModuleControlCtrl");
}

}  // namespace tovrane
