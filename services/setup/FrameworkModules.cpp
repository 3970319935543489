#include "services/setup/FrameworkModules.h"

#include "services/langue/LangueCtrl.h"
#include "services/module/ModuleFactory.h"
#include "services/ui/tips/TipsUI.h"
#include "services/ui/tips/TipsUICtrl.h"

namespace tovrane {

void FrameworkModules::Register() {
    ModuleFactory::RegisterUIType<TipsUI>("TipsUI");
    ModuleFactory::RegisterUICtrl<TipsUICtrl>("TipsUICtrl");
    ModuleFactory::RegisterCtrl<LangueCtrl>("LangueCtrl");
    ModuleFactory::RegisterCtrl<LangueGameCtrl>("LangueGameCtrl");
}

}  // namespace tovrane
