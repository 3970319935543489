#include "app/ReconnectWiring.h"

#include <utility>

#include "net/login/LoginServices.h"
#include "net/reconnect/LoginObsoleteConfig.h"

namespace tovrane::app {

void ReconnectWiring::Wire() {
    LoginServices::OnLoginGameSettingsUrl = [](const S2C_reg_login& reply, std::function<void()> done) {
        LoginObsoleteConfig::OnLoginGameSettingsUrl(reply, std::move(done));
    };
}

}  // namespace tovrane::app
