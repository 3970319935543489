/*
 * Finds the login model through the module table and reads the functions switch, checking each
 * optional level before going deeper.
 */
#include "net/model/LoginModel.h"

#include "services/module/ModuleMgr.h"

namespace tovrane {

LoginModel* LoginModel::Registered() {
    auto* mgr = ModuleMgr::Instance();
    return mgr != nullptr ? mgr->GetModel<LoginModel>(kName) : nullptr;
}

bool LoginModel::IsFunctionsEnabled() const {
    if (!loginData || !loginData->conf || !loginData->conf->modules_conf) return true;
    return loginData->conf->modules_conf->enable_funs;
}

}  // namespace tovrane
