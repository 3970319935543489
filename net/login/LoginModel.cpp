#include "net/login/LoginModel.h"

namespace tovrane {

bool LoginModel::IsFunctionsEnabled() const {
    if (!loginData || !loginData->conf || !loginData->conf->modules_conf) return true;
    return loginData->conf->modules_conf->enable_funs;
}

}  // namespace tovrane
