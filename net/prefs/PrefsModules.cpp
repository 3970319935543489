#include "net/prefs/PrefsModules.h"

#include "net/info/InfoHooks.h"
#include "net/prefs/PreferencesDataReadyCtrl.h"
#include "net/prefs/PreferencesMgr.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void PrefsModules::Register() {
    ModuleFactory::RegisterCtrl<PreferencesDataReadyCtrl>("PreferencesDataReadyCtrl");

    InfoHooks::GetAccCredit = [] { return PreferencesMgr::Instance()->acc_credit(); };
    InfoHooks::SetAccCredit = [](std::int32_t value) { PreferencesMgr::Instance()->acc_credit(value); };
    // Before the record is loaded there is no day's count to read or keep.
    InfoHooks::ModuleControlDict = []() -> std::map<std::string, std::int32_t>* {
        auto* prefs = PreferencesMgr::Instance();
        return prefs->IsLoaded() ? &prefs->moduleControlDict() : nullptr;
    };
    InfoHooks::MarkModuleControlDictChanged = [] { PreferencesMgr::Instance()->MarkChanged_moduleControlDict(); };
}

}  // namespace tovrane
