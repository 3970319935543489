#include "net/login/LoginModules.h"

#include "net/login/HeartBeatCtrl.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginModel.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void LoginModules::Register() {
    ModuleFactory::RegisterModel<LoginModel>(LoginModel::kName);
    ModuleFactory::RegisterCtrl<LoginCtrl>(LoginCtrl::kName);
    ModuleFactory::RegisterCtrl<HeartBeatCtrl>(HeartBeatCtrl::kName);
    // Before the first login the uid is empty, and the models build their keys afresh each time.
    BaseModel::SetUidSource([] { return LoginCtrl::CurrentUser().uid; });
}

}  // namespace tovrane
