#include "net/info/ModuleControlCtrl.h"

#include <any>
#include <map>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/config/AppTables.h"
#include "net/info/InfoPorts.h"
#include "net/model/LoginModel.h"

namespace tovrane {

namespace {

using Listener = CtrlDispatcher::Listener;

std::map<std::string, std::int32_t>* Counts() {
    return Port<InfoStorePort>::Get().ModuleControlDict();
}

// `login_days` of the player's login record; 0 (not the first login day) before a login.
std::int32_t LoginDays() {
    const LoginModel* model = LoginModel::Registered();
    return model != nullptr ? model->loginDays : 0;
}

}  // namespace

void ModuleControlCtrl::OnInit() { instance_ = this; }

void ModuleControlCtrl::OnStartUp() { table_ = ModuleControlVOModel::Instance(); }

void ModuleControlCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    table_ = nullptr;
}

// The counts clear on the first login of a new calendar day (190001), not on a new login-day count.
void ModuleControlCtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::NewDay,
                                           Listener::Bind<&ModuleControlCtrl::OnNewLoginDay>(this));
}

void ModuleControlCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::NewDay,
                                              Listener::Bind<&ModuleControlCtrl::OnNewLoginDay>(this));
}

bool ModuleControlCtrl::IsModuleClosed(std::string_view key) const {
    if (table_ == nullptr || !table_->HasKey(key)) return false;
    const ModuleControlVO* row = table_->GetVO(key);
    return row != nullptr && row->isClose;
}

std::int32_t ModuleControlCtrl::GetUseLimit(std::string_view key) const {
    if (table_ == nullptr || !table_->HasKey(key)) return -1;
    const ModuleControlVO* row = table_->GetVO(key);
    if (row == nullptr) return -1;
    return LoginDays() == 1 ? row->newUseCount : row->useCount;
}

std::int32_t ModuleControlCtrl::GetUseCount(std::string_view key) const {
    const auto* counts = Counts();
    if (counts == nullptr) return 0;
    auto it = counts->find(std::string(key));
    return it == counts->end() ? 0 : it->second;
}

bool ModuleControlCtrl::CanUseModule(std::string_view key, bool ignoreLimit) const {
    if (ignoreLimit) return true;
    if (IsModuleClosed(key)) return false;
    // A key without an entry counts as 0 uses and is held to its limit like any other, so a limit
    // of 0 allows no use at all.
    const std::int32_t limit = GetUseLimit(key);
    return limit == -1 || GetUseCount(key) < limit;
}

bool ModuleControlCtrl::UseModule(std::string_view key, bool ignoreLimit) {
    if (!ignoreLimit && !CanUseModule(key, false)) return false;
    auto* counts = Counts();
    if (counts == nullptr) return false;
    const std::int32_t count = ++(*counts)[std::string(key)];
    SaveCounts();
    if (!ignoreLimit && count == GetUseLimit(key)) {
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::ModuleUseLimitReached, std::any(std::string(key)));
    }
    return true;
}

void ModuleControlCtrl::OnNewLoginDay(const std::any& /*param*/) {
    if (auto* counts = Counts()) {
        counts->clear();
        SaveCounts();
    }
}

void ModuleControlCtrl::SaveCounts() {
    Port<InfoStorePort>::Get().MarkModuleControlDictChanged();
}

}  // namespace tovrane
