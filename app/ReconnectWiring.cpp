#include "app/ReconnectWiring.h"

#include <utility>

#include "net/login/LoginServices.h"
#include "net/reconnect/LoginObsoleteConfig.h"
#include "net/reconnect/ReconnectCtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane::app {

void ReconnectWiring::Wire() {
    ModuleFactory::RegisterCtrl<ReconnectCtrl>(ReconnectCtrl::kName);
    LoginServices::ResetReconnectBackoff = [] {
        if (auto* ctrl = ReconnectCtrl::Instance()) ctrl->ResetBackoff();
    };
    LoginServices::OnLoginGameSettingsUrl = [](const S2C_reg_login& reply, std::function<void()> done) {
        LoginObsoleteConfig::OnLoginGameSettingsUrl(reply, std::move(done));
    };
}

}  // namespace tovrane::app
