#include "net/settings/SettingsModules.h"

#include "net/basicinfo/BasicInfoUI.h"
#include "net/basicinfo/BasicInfoUICtrl.h"
#include "net/settings/SettingCtrl.h"
#include "net/settings/SettingModel.h"
#include "net/settings/SettingUI.h"
#include "net/settings/SettingUICtrl.h"
#include "net/verify/GetVerifyCodeUICtrl.h"
#include "net/verify/VerifyCodeUI.h"
#include "net/verify/VerifyCodeUICtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void SettingsModules::Register() {
    ModuleFactory::RegisterModel<SettingModel>("SettingModel");
    ModuleFactory::RegisterCtrl<SettingCtrl>("SettingCtrl");
    ModuleFactory::RegisterUIType<SettingUI>();
    ModuleFactory::RegisterUICtrl<SettingUICtrl>("SettingUICtrl");
    ModuleFactory::RegisterUIType<BasicInfoUI>();
    ModuleFactory::RegisterUICtrl<BasicInfoUICtrl>("BasicInfoUICtrl");
    ModuleFactory::RegisterUIType<VerifyCodeUI>();
    ModuleFactory::RegisterUICtrl<VerifyCodeUICtrl>("VerifyCodeUICtrl");
    ModuleFactory::RegisterUIType<GetVerifyCodeUI>();
    ModuleFactory::RegisterUIType<CountryListDialogUI>();
    ModuleFactory::RegisterUICtrl<GetVerifyCodeUICtrl>("GetVerifyCodeUICtrl");
    ModuleFactory::RegisterUICtrl<CountryListDialogUICtrl>("CountryListDialogUICtrl");
}

}  // namespace tovrane
