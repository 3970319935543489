#include "net/prefs/PrefsModules.h"

#include "net/prefs/PreferencesDataReadyCtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void PrefsModules::Register() {
    ModuleFactory::RegisterCtrl<PreferencesDataReadyCtrl>("PreferencesDataReadyCtrl");
}

}  // namespace tovrane
