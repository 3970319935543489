#include "net/prefs/PrefsModules.h"

#include "net/info/InfoPorts.h"
#include "net/prefs/PreferencesDataReadyCtrl.h"
#include "net/prefs/PreferencesMgr.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

namespace {

// The player-info code's counts and credit total live in the preferences record.
struct PrefsInfoStore final : InfoStorePort {
    std::int32_t AccCredit() override { return PreferencesMgr::Instance()->acc_credit(); }
    void SetAccCredit(std::int32_t value) override { PreferencesMgr::Instance()->acc_credit(value); }
    // Before the record is loaded there is no day's count to read or keep.
    std::map<std::string, std::int32_t>* ModuleControlDict() override {
        auto* prefs = PreferencesMgr::Instance();
        return prefs->IsLoaded() ? &prefs->moduleControlDict() : nullptr;
    }
    void MarkModuleControlDictChanged() override { PreferencesMgr::Instance()->MarkChanged_moduleControlDict(); }
};

}  // namespace

void PrefsModules::Register() {
    ModuleFactory::RegisterCtrl<PreferencesDataReadyCtrl>("PreferencesDataReadyCtrl");

    Port<InfoStorePort>::Install<PrefsInfoStore>();

}

}  // namespace tovrane
