#include "net/login/LoginModules.h"

#include "net/login/HeartBeatCtrl.h"
#include "net/login/LoginCtrl.h"
#include "net/login/ReconnectCtrl.h"
#include "net/model/LoginModel.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"
#include "services/module/ModuleFactory.h"
#include "services/table/JsonConfigParser.h"

namespace tovrane {

namespace {
// A client table that does not parse leaves the session in its configuration-parse-error state.
struct SessionConfigParseError final : ConfigParseErrorPort {
    void OnParseError() override {
        if (WSNetMgr::HasInstance()) WSNetMgr::Instance()->SetState(LoginState::ConfigParseError);
    }
};
}  // namespace

void LoginModules::Register() {
    ModuleFactory::RegisterModel<LoginModel>(LoginModel::kName);
    ModuleFactory::RegisterCtrl<LoginCtrl>(LoginCtrl::kName);
    ModuleFactory::RegisterCtrl<HeartBeatCtrl>(HeartBeatCtrl::kName);
    ModuleFactory::RegisterCtrl<ReconnectCtrl>(ReconnectCtrl::kName);
    // Before the first login the uid is empty, and the models build their keys afresh each time.
    BaseModel::SetUidSource([] { return LoginCtrl::CurrentUser().uid; });
    // The preferences store takes its record and balances from the accepted reply.
    Port<ConfigParseErrorPort>::Install<SessionConfigParseError>();
    PreferencesMgr::SetLoginDataSource([]() -> std::optional<PreferencesLoginData> {
        auto* ctrl = LoginCtrl::Instance();
        if (ctrl == nullptr || ctrl->loginModel == nullptr || !ctrl->loginModel->loginData) return std::nullopt;
        const auto& data = *ctrl->loginModel->loginData;
        return PreferencesLoginData{data.basic, data.preferences, data.now, data.login_days};
    });
}

}  // namespace tovrane
