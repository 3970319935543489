#include "services/module/ModuleMgr.h"

#include <algorithm>
#include <utility>

#include "framework/launch/AppSetting.h"

namespace tovrane {

namespace {

bool IsExcluded(const std::string& name) {
    const auto& excluded = AppSetting::ExcludedCtrlNames;
    return std::find(excluded.begin(), excluded.end(), name) != excluded.end();
}

template <class List>
void ConstructEnabled(const List& ctrls) {
    for (const auto& ctrl : ctrls) {
        // A controller already switched off stays off and is not looked at again.
        if (!ctrl->isEnabled) continue;
        if (IsExcluded(ctrl->ctrlName)) {
            ctrl->isEnabled = false;
        } else {
            ctrl->isEnabled = true;
            ctrl->Construct();
        }
    }
}

}  // namespace

void ModuleMgr::Init() {
    Singleton::Init();
    InitModule();
}

void ModuleMgr::StartUp() { Singleton::StartUp(); }

void ModuleMgr::Dispose() {
    Singleton::Dispose();
    models_.Clear();
    uiTypes_.Clear();
    ctrls_.Clear();
    uiCtrls_.Clear();
}

// Phases walk copies of the tables: a hook may register or replace modules, and the walk must
// neither skip nor revisit because of it. New entries wait for the next phase.
void ModuleMgr::InitModule() {
    const auto models = models_.Values();
    const auto ctrls = ctrls_.Values();
    const auto uiCtrls = uiCtrls_.Values();
    for (const auto& model : models) model->Construct();
    ConstructEnabled(ctrls);
    ConstructEnabled(uiCtrls);
    for (const auto& model : models) model->Init();
    for (const auto& ctrl : ctrls) ctrl->Init();
    for (const auto& uiCtrl : uiCtrls) uiCtrl->Init();
    LogUtil::Log("[ModuleMgr]InitModule");
}

void ModuleMgr::StartUpAllModule() {
    for (const auto& model : models_.Values()) model->StartUp();
    for (const auto& ctrl : ctrls_.Values()) ctrl->StartUp();
    for (const auto& uiCtrl : uiCtrls_.Values()) uiCtrl->StartUp();
    LogUtil::Log("[ModuleMgr]StartUpAllModule");
}

void ModuleMgr::AllModuleReadData() {
    for (const auto& model : models_.Values()) model->ReadData();
    for (const auto& ctrl : ctrls_.Values()) ctrl->ReadData();
    for (const auto& uiCtrl : uiCtrls_.Values()) uiCtrl->ReadData();
    LogUtil::Log("[ModuleMgr]AllModuleReadData");
}

void ModuleMgr::AllModuleGameStart() {
    for (const auto& model : models_.Values()) model->GameStart();
    for (const auto& ctrl : ctrls_.Values()) ctrl->GameStart();
    for (const auto& uiCtrl : uiCtrls_.Values()) uiCtrl->GameStart();
    LogUtil::Log("[ModuleMgr]AllModuleGameStart");
}

void ModuleMgr::RegisterModel(std::string_view name, std::shared_ptr<BaseModel> model) {
    if (!model) return;
    model->modelName = std::string(name);
    models_.Set(name, std::move(model));
}

void ModuleMgr::RegisterUIType(std::string_view name, std::type_index type) { uiTypes_.Set(name, type); }

void ModuleMgr::RegisterCtrl(std::string_view name, std::shared_ptr<BaseCtrl> ctrl) {
    if (!ctrl) return;
    ctrl->ctrlName = std::string(name);
    ctrls_.Set(name, std::move(ctrl));
}

void ModuleMgr::RegisterUICtrl(std::string_view name, std::shared_ptr<BaseUICtrl> uiCtrl) {
    if (!uiCtrl) return;
    uiCtrl->ctrlName = std::string(name);
    uiCtrls_.Set(name, std::move(uiCtrl));
}

BaseModel* ModuleMgr::GetModel(std::string_view name) {
    if (const auto* found = models_.Find(name)) return found->get();
    LogUtil::LogError("[ModuleMgr]No Have This Model " + std::string(name));
    return nullptr;
}

std::optional<std::type_index> ModuleMgr::GetUIType(std::string_view name) {
    if (const auto* found = uiTypes_.Find(name)) return *found;
    LogUtil::LogError("[ModuleMgr] No Have this UI " + std::string(name));
    return std::nullopt;
}

BaseCtrl* ModuleMgr::GetCtrl(std::string_view name) {
    if (const auto* found = ctrls_.Find(name)) return found->get();
    LogUtil::LogError("[ModuleMgr]No Have This Ctrl " + std::string(name));
    return nullptr;
}

BaseUICtrl* ModuleMgr::GetUICtrl(std::string_view name) {
    if (const auto* found = uiCtrls_.Find(name)) return found->get();
    LogUtil::LogError("[ModuleMgr]No Have This UICtrl " + std::string(name));
    return nullptr;
}

void ModuleMgr::SetActive(BaseCtrl* ctrl, bool active) {
    if (ctrl == nullptr) return;
    if (active) {
        if (ctrl->isEnabled || ctrl->IsConstructed()) return;
        ctrl->isEnabled = true;
        ctrl->Construct();
        ctrl->Init();
        ctrl->StartUp();
    } else {
        if (!ctrl->isEnabled || !ctrl->IsConstructed()) return;
        ctrl->Dispose();
        ctrl->isEnabled = false;
    }
}

void ModuleMgr::SetCtrlActive(std::string_view name, bool active) {
    // Held for the call, so a hook that replaces this entry cannot free the controller under us.
    const auto* found = ctrls_.Find(name);
    std::shared_ptr<BaseCtrl> ctrl = found ? *found : nullptr;
    if (!ctrl) {
        GetCtrl(name);
        return;
    }
    SetActive(ctrl.get(), active);
}

void ModuleMgr::SetUICtrlActive(std::string_view name, bool active) {
    const auto* found = uiCtrls_.Find(name);
    std::shared_ptr<BaseUICtrl> uiCtrl = found ? *found : nullptr;
    if (!uiCtrl) {
        GetUICtrl(name);
        return;
    }
    SetActive(uiCtrl.get(), active);
}

void ModuleMgr::ResetModel(std::string_view name) {
    const auto* found = models_.Find(name);
    std::shared_ptr<BaseModel> model = found ? *found : nullptr;
    if (!model) {
        GetModel(name);
        return;
    }
    model->Dispose();
    model->Init();
}

void ModuleMgr::ResetAllModel() {
    for (const auto& model : models_.Values()) {
        model->Dispose();
        model->Init();
    }
}

void ModuleMgr::DisposeAllModel() {
    for (const auto& model : models_.Values()) model->Dispose();
    models_.Clear();
}

void ModuleMgr::DisposeAllCtrl() {
    const auto ctrls = ctrls_.Values();
    const auto uiCtrls = uiCtrls_.Values();
    for (const auto& ctrl : ctrls) ctrl->Dispose();
    for (const auto& uiCtrl : uiCtrls) uiCtrl->Dispose();
    ctrls_.Clear();
    uiCtrls_.Clear();
}

void ModuleMgr::DisposeAllModule() {
    DisposeAllModel();
    DisposeAllCtrl();
}

}  // namespace tovrane
