#include "app/WeakNetworkWiring.h"

#include "net/info/InfoHooks.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/reconnect/LoginObsoleteConfig.h"
#include "net/scene/MainSceneHooks.h"
#include "net/session/WSNetMgr.h"
#include "net/weak/WeakNetworkCtrl.h"

namespace tovrane::app {

void WeakNetworkWiring::Wire() {
    WeakNetworkCtrl::ObsoleteConfigUsable = [] {
        return !LoginObsoleteConfig::HasObsoleteConfig() || LoginObsoleteConfig::CanReadObsoleteConfig();
    };
    PreferencesMgr::SetWeakNetworkSync([] {
        if (auto* weak = WeakNetworkCtrl::Instance()) weak->SavePreferencesAndSync();
    });
    InfoHooks::IsOfflineBlocked = [] {
        if (auto* weak = WeakNetworkCtrl::Instance()) return weak->IsOfflineBlocked();
        return !(WSNetMgr::HasInstance() && WSNetMgr::Instance()->IsOnline());
    };
    // Hooks a test filled stay.
    if (!MainSceneHooks::CanOfflineLogin) {
        MainSceneHooks::CanOfflineLogin = [] {
            auto* weak = WeakNetworkCtrl::Instance();
            return weak != nullptr && weak->CanOfflineLogin();
        };
    }
    if (!MainSceneHooks::EnterOfflineMode) {
        MainSceneHooks::EnterOfflineMode = [] {
            if (auto* weak = WeakNetworkCtrl::Instance()) weak->StartOfflineLogin();
        };
    }
}

}  // namespace tovrane::app
