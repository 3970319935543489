/*
 * Forwards the start-up's calls to the singletons that own the work, looking each one up at the
 * moment of the call. Where the version update, login, weak-network or audio owner is missing, the
 * call does nothing or answers false. The logged-in flag is the shared one that WSNetMgr::Close
 * clears.
 */
#include "net/scene/MainScenePort.h"

#include <utility>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "net/login/LoginCtrl.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/session/LoginState.h"
#include "net/weak/WeakNetworkCtrl.h"
#include "services/audio/AudioMgr.h"
#include "services/version/VersionUpdateMgr.h"

namespace tovrane {

// Without the manager onDone is dropped uncalled, and the main scene stays at its version-update
// step.
void MainScenePort::StartVersionUpdate(std::function<void()> onDone) {
    if (VersionUpdateMgr* update = VersionUpdateMgr::Instance()) update->StartUpProcess(std::move(onDone));
}

void MainScenePort::PrepareLoginCache() {
    if (auto* ctrl = LoginCtrl::Instance()) ctrl->PrepareLocalCache();
}

bool MainScenePort::ConnectLogin() {
    auto* ctrl = LoginCtrl::Instance();
    // MainScene ignores the returned false, so this warning is the one sign here of why the
    // start-up stands still.
    if (ctrl == nullptr) {
        LogUtil::LogWarning("[MainScene]No Login Wired: Waiting For LoginSuccess");
        return false;
    }
    // No settings request goes out before the login here, so the login itself arms the loading
    // window's stall timer: 5 s without a login asks for the reconnect window.
    AppDispatcher::Instance().Dispatch(AppMsg::LoginConfigRequest);
    return ctrl->ConnectLogin();
}

bool MainScenePort::IsLoggedIn() { return OnlineState::isLoggedIn; }

bool MainScenePort::CanOfflineLogin() {
    // A missing controller counts as no offline login, which makes the main scene ask for the
    // reconnect window instead.
    auto* weak = WeakNetworkCtrl::Instance();
    return weak != nullptr && weak->CanOfflineLogin();
}

void MainScenePort::EnterOfflineMode() {
    if (auto* weak = WeakNetworkCtrl::Instance()) weak->StartOfflineLogin();
}

void MainScenePort::TakeDataFromLogin() { PreferencesMgr::Instance()->LoadFromLogin(); }

bool MainScenePort::HaveBeenGameStart() { return PreferencesMgr::Instance()->haveBeenGameStart(); }

void MainScenePort::SetHaveBeenGameStart(bool value) { PreferencesMgr::Instance()->haveBeenGameStart(value); }

void MainScenePort::SavePreferences() { PreferencesMgr::Instance()->FlushAll(); }

void MainScenePort::InitDefaultButtonClickSound(const std::string& sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->InitDefaultButtonClickSound(sound);
}

void MainScenePort::PlayBGM(const std::string& music, bool loop) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBGM(music, loop);
}

}  // namespace tovrane
