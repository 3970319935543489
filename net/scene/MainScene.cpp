/*
 * Carries the start-up along a chain of one-shot handlers. A typical handler removes the listener
 * that fired it, adds the one for the next completion message, reports the load step and only then
 * starts the work, so a completion dispatched from inside that work is still heard. The version
 * update and the preload answer through callbacks instead, guarded by a weak reference to life_.
 * OnExit and Dispose both cut the chain by removing listeners and timers; Dispose also expires the
 * callbacks.
 */
#include "net/scene/MainScene.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "net/info/InfoCtrl.h"
#include "net/scene/MainScenePort.h"
#include "net/session/LoginState.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/ListenerHolders.h"
#include "services/app/AppFacade.h"
#include "services/asset/ResMgr.h"
#include "services/module/ModuleMgr.h"
#include "services/table/ConfigMgr.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;
using CtrlListener = CtrlDispatcher::Listener;
using Action = Delegate<void()>;

MainScenePort& Road() { return Port<MainScenePort>::Get(); }

void Report(LoadStep step) { AppFacade::SetLoadStep(step, AppSetting::DelayLoadingProgress); }
}  // namespace

// Dispose removed everything; a scene dropped without it lets go of whatever it still holds.
MainScene::~MainScene() { engine::ListenerHolders::Release(this); }

// Created on first use and owned by the scene, so the pointer is good only until Dispose. A call
// after Dispose makes a fresh loader.
AssetLoader* MainScene::GetAssetLoader() {
    if (!loader_) loader_ = std::make_unique<AssetLoader>();
    return loader_.get();
}

void MainScene::Dispose() {
    RemoveAllListeners();
    RemoveTimers();
    // Replacing the token drops its only strong reference, so the weak copies held by the
    // version-update and preload callbacks expire and those callbacks do nothing.
    life_ = std::make_shared<int>(0);
    if (loader_) loader_->Release();
    loader_.reset();
}

bool MainScene::IsNewInstall() { return Port<AppPort>::Get().IsNewInstall(); }

// While isMainSceneShown is false, WSNetMgr turns an unreadable message into
// PreferencesParseError. ShowScene raises the flag, and from then on such a message changes no
// state.
void MainScene::OnEnter() {
    OnlineState::isMainSceneShown = false;
    Report(LoadStep::VersionUpdate);
}

void MainScene::OnSwitchSceneComplete(const std::any& /*param*/) {
    const bool newInstall = IsNewInstall();
    Road().LogEvent(std::string("init_loading_page"));
    // The timed events open before StartUpAppProcess, so loading_time spans the whole chain up to
    // ShowScene, which ends it. A new install opens four events here instead of two.
    Road().StartTimedEvent(std::string("login_succeed"));
    if (newInstall) Road().StartTimedEvent(std::string("new_user_login_succeed"));
    Road().StartTimedEvent(std::string("loading_time"));
    if (newInstall) Road().StartTimedEvent(std::string("new_user_loading_time"));
    StartUpAppProcess();
    // Independent of the chain: the splash screen goes after SceneReadyDelay, however far the
    // steps have come.
    TimerUtil::ScaledSimpleTimer()->AddTimer(AppSetting::SceneReadyDelay, Action::Bind<&MainScene::HideSplashScreen>(this));
}

void MainScene::HideSplashScreen() { Road().HideSplashScreen(); }

void MainScene::StartUpAppProcess() {
    LogUtil::Log("[MainScene]Start Up App Process");
    AppDispatcher::Instance().Dispatch(AppMsg::StartUpAppProcess);
    Road().InitCrashReport();
    if (AppSetting::SkipVersionUpdate) {
        InitAssets();
        return;
    }
    // The token is tested before the scene is touched: the lambda holds a bare pointer, and the
    // update may finish after Dispose.
    std::weak_ptr<int> life = life_;
    Road().StartVersionUpdate([this, life] {
        if (!life.expired()) InitAssets();
    });
}

void MainScene::InitAssets() {
    AppDispatcher::Instance().AddListener(AppMsg::AssetsInitEnd, AppListener::Bind<&MainScene::OnAssetsInitEnd>(this));
    LogUtil::Log("[MainScene]Init Assets");
    Report(LoadStep::AssetsInit);
    ResMgr::Instance()->InitAssets();
}

void MainScene::OnAssetsInitEnd(const std::any& /*param*/) {
    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::AssetsInitEnd, AppListener::Bind<&MainScene::OnAssetsInitEnd>(this));
    app.AddListener(AppMsg::PermanentAssetsInitEnd, AppListener::Bind<&MainScene::OnPermanentAssetsInitEnd>(this));
    Report(LoadStep::PermanentAssetsInit);
    ResMgr::Instance()->InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitEnd(const std::any& /*param*/) {
    AppDispatcher::Instance().RemoveListener(AppMsg::PermanentAssetsInitEnd,
                                             AppListener::Bind<&MainScene::OnPermanentAssetsInitEnd>(this));
    auto& ctrl = CtrlDispatcher::Instance();
    // An online and an offline login lead into the same handler, which removes both listeners, so
    // whichever message comes first moves the chain on and the other is not heard.
    ctrl.AddListener(CtrlMsg::LoginSuccess, CtrlListener::Bind<&MainScene::OnLoginSuccess>(this));
    ctrl.AddListener(CtrlMsg::WeakNetworkLogin, CtrlListener::Bind<&MainScene::OnLoginSuccess>(this));
    Report(LoadStep::ConnectLogin);
    Road().PrepareLoginCache();
    // The result is not looked at: only a login message moves the chain on, so after a false the
    // scene waits and the fallback timer is still set.
    Road().ConnectLogin();
    if (AppConfig::IsWeakNetworkEnabled)
        TimerUtil::ScaledSimpleTimer()->AddTimer(kWeakNetworkDelay, Action::Bind<&MainScene::AttemptWeakNetworkMode>(this));
}

void MainScene::AttemptWeakNetworkMode() {
    // A login does not remove this timer, so the state is read when it fires. IsOnline itself
    // requires the logged-in flag, so a socket connected but not logged in does not stop the
    // fallback.
    const bool online = WSNetMgr::HasInstance() && WSNetMgr::Instance()->IsOnline();
    const bool loggedIn = Road().IsLoggedIn();
    if (online || loggedIn) return;
    if (Road().CanOfflineLogin()) {
        LogUtil::Log("[MainScene]Can Offline Login");
        Road().EnterOfflineMode();
        return;
    }
    // The login listeners stay in place, so a login reached through the reconnect window still
    // continues the start-up.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnect);
}

void MainScene::OnLoginSuccess(const std::any& /*param*/) {
    auto& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::LoginSuccess, CtrlListener::Bind<&MainScene::OnLoginSuccess>(this));
    ctrl.RemoveListener(CtrlMsg::WeakNetworkLogin, CtrlListener::Bind<&MainScene::OnLoginSuccess>(this));
    ctrl.AddListener(CtrlMsg::PreferencesReady, CtrlListener::Bind<&MainScene::OnPreferencesReady>(this));
    Report(LoadStep::PreferencesInit);
    Road().TakeDataFromLogin();
}

void MainScene::OnPreferencesReady(const std::any& /*param*/) {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::PreferencesReady,
                                              CtrlListener::Bind<&MainScene::OnPreferencesReady>(this));
    auto& app = AppDispatcher::Instance();
    app.AddListener(AppMsg::ClientConfigParseEnd, AppListener::Bind<&MainScene::OnClientConfigParseEnd>(this));
    Report(LoadStep::ConfigInit);
    auto* config = ConfigMgr::Instance();
    // Tables already loaded are not parsed again, so the handler is called by hand; it removes the
    // listener added above just as it would for the message.
    if (AppSetting::PreferLocalConfig && config->IsClientConfigLoaded()) {
        OnClientConfigParseEnd({});
        return;
    }
    config->ParseClientConfigs();
}

void MainScene::OnClientConfigParseEnd(const std::any& /*param*/) {
    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::ClientConfigParseEnd, AppListener::Bind<&MainScene::OnClientConfigParseEnd>(this));
    // Added before the preload starts, because OnPreloadComplete asks for the full progress bar
    // from inside the preload's callback and adds no listener itself.
    app.AddListener(AppMsg::SetLoadingUIProgressComplete, AppListener::Bind<&MainScene::OnLoadingComplete>(this));
    Report(LoadStep::PreloadStart);
    std::weak_ptr<int> life = life_;
    ScenePreload::PreLoad(kAssetGroupId, GetAssetLoader(), extraPreloads, {}, [this, life] {
        if (!life.expired()) OnPreloadComplete();
    });
}

void MainScene::OnPreloadComplete() {
    Report(LoadStep::ShowScene);
    AppFacade::SetLoadingUIProgressComplete(AppSetting::DelayLoadingProgress);
}

void MainScene::OnLoadingComplete(const std::any& /*param*/) {
    AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIProgressComplete,
                                             AppListener::Bind<&MainScene::OnLoadingComplete>(this));
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoadingComplete);
    TimerUtil::ScaledSimpleTimer()->AddTimer(AppSetting::ShowSceneDelay, Action::Bind<&MainScene::ShowScene>(this));
}

void MainScene::ShowScene() {
    const bool newInstall = IsNewInstall();
    if (InfoCtrl* info = InfoCtrl::Instance()) info->SendPushToken();
    Road().ReportSdkChannel();
    Road().EndTimedEvent(std::string("loading_time"), kTimedEventMaxMs);
    if (newInstall) Road().EndTimedEvent(std::string("new_user_loading_time"), kTimedEventMaxMs);
    Road().LogEvent(std::string("init_main_page"));
    if (newInstall) Road().LogEvent(std::string("new_user_init_main_page"));

    Road().InitDefaultButtonClickSound(std::string("ui_ButtonDefault"));
    Road().PlayBGM(std::string("bgm_MainScene"), true);

    AppFacade::RunSceneShownHook();
    ModuleMgr::Instance()->AllModuleGameStart();

    LogUtil::Log("<color=green>[MainScene]ShowScene</color>");
    auto& ctrl = CtrlDispatcher::Instance();
    // Each message named as it goes, so a log shows the three in their order.
    LogUtil::Log("[MainScene]ShowSceneStep1");
    ctrl.Dispatch(CtrlMsg::ShowSceneStep1);
    LogUtil::Log("[MainScene]ShowSceneStep2");
    ctrl.Dispatch(CtrlMsg::ShowSceneStep2);
    LogUtil::Log("[MainScene]ShowSceneStep3");
    ctrl.Dispatch(CtrlMsg::ShowSceneStep3);
    // Raised only after the three messages have been dispatched, so the flag does not announce the
    // main screen before they are out.
    OnlineState::isMainSceneShown = true;
    if (!Road().HaveBeenGameStart()) {
        Road().SetHaveBeenGameStart(true);
        Road().SavePreferences();
    }
    HideLoadingUI(false);
}

void MainScene::OnExit() {
    // A switch away in the middle of the chain leaves the chain behind.
    RemoveAllListeners();
    RemoveTimers();
    ScenePreload::ReleasePreLoad(kAssetGroupId);
}

// Covers each listener the chain can have added, whatever step it stopped at. Removal goes by a
// freshly bound delegate, so message and method must match the AddListener call. A new step needs
// its line here, or its handler could still run after the exit.
void MainScene::RemoveAllListeners() {
    auto& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::AssetsInitEnd, AppListener::Bind<&MainScene::OnAssetsInitEnd>(this));
    app.RemoveListener(AppMsg::PermanentAssetsInitEnd, AppListener::Bind<&MainScene::OnPermanentAssetsInitEnd>(this));
    app.RemoveListener(AppMsg::ClientConfigParseEnd, AppListener::Bind<&MainScene::OnClientConfigParseEnd>(this));
    app.RemoveListener(AppMsg::SetLoadingUIProgressComplete, AppListener::Bind<&MainScene::OnLoadingComplete>(this));
    auto& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::LoginSuccess, CtrlListener::Bind<&MainScene::OnLoginSuccess>(this));
    ctrl.RemoveListener(CtrlMsg::WeakNetworkLogin, CtrlListener::Bind<&MainScene::OnLoginSuccess>(this));
    ctrl.RemoveListener(CtrlMsg::PreferencesReady, CtrlListener::Bind<&MainScene::OnPreferencesReady>(this));
}

void MainScene::RemoveTimers() {
    auto* timer = TimerUtil::ScaledSimpleTimer();
    // With no timer there is nothing to take back. Each callback given to AddTimer in this file
    // has its line below.
    if (!timer) return;
    timer->RemoveTimer(Action::Bind<&MainScene::HideSplashScreen>(this));
    timer->RemoveTimer(Action::Bind<&MainScene::AttemptWeakNetworkMode>(this));
    timer->RemoveTimer(Action::Bind<&MainScene::ShowScene>(this));
}

}  // namespace tovrane
