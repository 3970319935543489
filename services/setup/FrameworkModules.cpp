#include "services/setup/FrameworkModules.h"

#include "services/langue/LangueCtrl.h"
#include "services/module/ModuleFactory.h"
#include "services/ui/loading/GameLoadingUI.h"
#include "services/ui/loading/GameLoadingUICtrl.h"
#include "services/ui/loading/LoadingUI.h"
#include "services/ui/loading/LoadingUICtrl.h"
#include "services/ui/reward/UIEffectUtil.h"
#include "services/ui/tips/TipsUI.h"
#include "services/ui/tips/TipsUICtrl.h"

namespace tovrane {

void FrameworkModules::Register() {
    ModuleFactory::RegisterUIType<TipsUI>();
    ModuleFactory::RegisterUICtrl<TipsUICtrl>("TipsUICtrl");
    ModuleFactory::RegisterUIType<LoadingUI>();
    ModuleFactory::RegisterUICtrl<LoadingUICtrl>("LoadingUICtrl");
    ModuleFactory::RegisterUIType<GameLoadingUI>();
    ModuleFactory::RegisterUICtrl<GameLoadingUICtrl>("GameLoadingUICtrl");
    ModuleFactory::RegisterCtrl<LangueCtrl>("LangueCtrl");
    ModuleFactory::RegisterCtrl<LangueGameCtrl>("LangueGameCtrl");
    UIEffectUtil::RegisterAssetComponents();
}

}  // namespace tovrane
