#include "services/module/ModuleRegister.h"

#include "services/module/ModuleFactory.h"
#include "services/module/ModuleMgr.h"
#include "services/module/ModuleTable.h"

namespace tovrane {

void ModuleRegister::RegisterModels() {
    auto* mgr = ModuleMgr::Instance();
    for (auto name : ModuleTable::Models) mgr->RegisterModel(name, ModuleFactory::CreateModel(name));
}

void ModuleRegister::RegisterUITypes() {
    auto* mgr = ModuleMgr::Instance();
    for (auto name : ModuleTable::UITypes) mgr->RegisterUIType(name, ModuleFactory::UIType(name));
}

void ModuleRegister::RegisterCtrls() {
    auto* mgr = ModuleMgr::Instance();
    for (auto name : ModuleTable::Ctrls) mgr->RegisterCtrl(name, ModuleFactory::CreateCtrl(name));
}

void ModuleRegister::RegisterUICtrls() {
    auto* mgr = ModuleMgr::Instance();
    for (auto name : ModuleTable::UICtrls) mgr->RegisterUICtrl(name, ModuleFactory::CreateUICtrl(name));
}

}  // namespace tovrane
