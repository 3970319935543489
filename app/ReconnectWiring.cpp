/*
 * Puts an adapter behind the login's settings port and makes three windows known to the module
 * factory. Wire is the only entry: it installs the adapter, then registers each window as a pair,
 * the view by its type and the controller under its own kName.
 */
#include "app/ReconnectWiring.h"

#include <utility>

#include "net/login/LoginServices.h"
#include "net/reconnect/LoginObsoleteConfig.h"
#include "net/reconnect/ReconnectUI.h"
#include "net/reconnect/ReconnectUICtrl.h"
#include "net/update/UpdataUI.h"
#include "net/update/UpdataUICtrl.h"
#include "net/update/WaterMaskUI.h"
#include "net/update/WaterMaskUICtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane::app {

namespace {
struct ObsoleteGameSettings final : LoginGameSettingsPort {
    void Fetch(const S2C_reg_login& reply, std::function<void()> done) override {
        // The callback is moved on and not called here, so whether and when the login continues is
        // decided by LoginObsoleteConfig alone.
        LoginObsoleteConfig::OnLoginGameSettingsUrl(reply, std::move(done));
    }
};
}  // namespace

void ReconnectWiring::Wire() {
    Port<LoginGameSettingsPort>::Install<ObsoleteGameSettings>();
    ModuleFactory::RegisterUIType<ReconnectUI>();
    ModuleFactory::RegisterUICtrl<ReconnectUICtrl>(ReconnectUICtrl::kName);
    ModuleFactory::RegisterUIType<UpdataUI>();
    ModuleFactory::RegisterUICtrl<UpdataUICtrl>(UpdataUICtrl::kName);
    ModuleFactory::RegisterUIType<WaterMaskUI>();
    ModuleFactory::RegisterUICtrl<WaterMaskUICtrl>(WaterMaskUICtrl::kName);
}

}  // namespace tovrane::app
