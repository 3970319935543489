/*
 * Supplies the weak-network code with its settings, its say over the reconnect window and its
 * preference sync. Wire installs two adapters and a callback, then lets WeakNetworkPorts install
 * its own. The adapters hold no state: they forward to static functions, and the offline path
 * writes its choice into AppSetting.
 */
#include "app/WeakNetworkWiring.h"

#include "framework/launch/AppSetting.h"
#include "net/login/LoginWssConfig.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/reconnect/LoginObsoleteConfig.h"
#include "net/reconnect/ReconnectGatePort.h"
#include "net/weak/WeakNetworkCtrl.h"
#include "net/weak/WeakNetworkPorts.h"

namespace tovrane::app {

namespace {

struct ObsoleteSettings final : WeakNetworkSettingsPort {
    bool ObsoleteConfigUsable() override {
        // False in one case only: a config exists but cannot be read. Having none counts as
        // usable.
        return !LoginObsoleteConfig::HasObsoleteConfig() || LoginObsoleteConfig::CanReadObsoleteConfig();
    }
    void UseOfflineGameSettings() override {
        const std::string url = LoginObsoleteConfig::GetConfigLocalUrl();
        const std::string stem = LoginObsoleteConfig::FileStem(url);
        if (!url.empty() && LoginObsoleteConfig::IsSafeStem(stem) && LoginObsoleteConfig::CanReadObsoleteConfig()) {
            AppSetting::ConfigVersion = stem;
            AppSetting::RemoteConfigName = stem;
            return;
        }
        // Never downloaded: the packaged settings, as when the server names their stamp.
        const std::string& stamp = AppSetting::BuildStamp;
        // With an empty stamp, or one equal to kNoInternalVersion, both fields keep the values
        // they had.
        if (!stamp.empty() && stamp != LoginWssConfig::kNoInternalVersion) {
            AppSetting::ConfigVersion = stamp;
            AppSetting::RemoteConfigName = stamp;
        }
    }
};

// Offline play from the caches keeps the reconnect window away unless a feature needs the server.
struct WeakNetworkGate final : ReconnectGatePort {
    bool MayShowReconnect() override { return WeakNetworkCtrl::MayShowReconnect(); }
};

}  // namespace

void WeakNetworkWiring::Wire() {
    Port<WeakNetworkSettingsPort>::Install<ObsoleteSettings>();
    Port<ReconnectGatePort>::Install<WeakNetworkGate>();
    // The controller is looked up at each call, so none has to exist yet when Wire runs; while
    // there is none, the sync is skipped.
    PreferencesMgr::SetWeakNetworkSync([] {
        if (auto* weak = WeakNetworkCtrl::Instance()) weak->SavePreferencesAndSync();
    });
    WeakNetworkPorts::Install();
}

}  // namespace tovrane::app
