/*
 * Registers the three rating windows as UI types, then their controllers under string names that
 * repeat the class names; a new rating window needs an entry in both groups.
 */
#include "game/rate/RateModules.h"

#include "game/rate/RateUsUICtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void RateModules::Register() {
    ModuleFactory::RegisterUIType<RateUsUI>();
    ModuleFactory::RegisterUIType<FullRateUI>();
    ModuleFactory::RegisterUIType<FeedBackUI>();
    ModuleFactory::RegisterUICtrl<RateUsUICtrl>("RateUsUICtrl");
    ModuleFactory::RegisterUICtrl<FullRateUICtrl>("FullRateUICtrl");
    ModuleFactory::RegisterUICtrl<FeedBackUICtrl>("FeedBackUICtrl");
}

}  // namespace tovrane
