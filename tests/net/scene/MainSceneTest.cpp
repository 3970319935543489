// The main scene's start-up chain: the steps and their progress in order, each step once per
// entry, the skips, the main-screen messages, and the offline fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/scene/MainScene.h"
#include "net/session/LoginState.h"
#include "platform/engine/Log.h"
#include "services/app/AppFacade.h"
#include "services/table/ConfigMgr.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedMainScene.h"

namespace tovrane {
namespace {

using Strings = std::vector<std::string>;
using AnyListener = Delegate<void(const std::any&)>;

// Leaves as the scene manager does.
class TestMainScene : public MainScene {
public:
    void Leave() { OnExit(); }
};

class MainSceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = {AppSetting::SkipVersionUpdate, AppSetting::PreferLocalConfig, AppConfig::IsWeakNetworkEnabled};
        AppSetting::SkipVersionUpdate = true;
        AppSetting::PreferLocalConfig = false;
        AppConfig::IsWeakNetworkEnabled = false;
        AppFacade::progressDelay = 0;
        AppFacade::loadStep = LoadStep::Unstart;
        road.Install();
        app.Install();
        Listen();
        // A login that answers in the next frame, as the session does.
        road.connectLogin = [this] {
            Record("hook.ConnectLogin");
            if (answerLogin) loginDue = true;
            return true;
        };
        road.prepareLoginCache = [this] { Record("hook.PrepareLoginCache"); };
        road.takeDataFromLogin = [this] {
            Record("hook.TakeDataFromLogin");
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady);
        };
        road.haveBeenGameStart = [this] { return haveBeenGameStart; };
        road.setHaveBeenGameStart = [this](bool v) {
            haveBeenGameStart = v;
            Record("hook.SetHaveBeenGameStart");
        };
        road.savePreferences = [this] { Record("hook.SavePreferences"); };
        road.playBGM = [this](const std::string& name, bool loop) {
            Record("hook.PlayBGM:" + name + (loop ? ":loop" : ""));
        };
        road.initDefaultButtonClickSound = [this](const std::string& name) { Record("hook.Click:" + name); };
        road.startTimedEvent = [this](const std::string& name) { Record("start:" + name); };
        road.endTimedEvent = [this](const std::string& name, int max) {
            Record(std::string("end:").append(name).append(":").append(std::to_string(max)));
        };
        road.logEvent = [this](const std::string& name) { Record("event:" + name); };
        road.hideSplashScreen = [this] { ++splashHides; };
        scene_ = std::make_unique<TestMainScene>();
    }
    void TearDown() override {
        scene_->Dispose();
        scene_.reset();
        AppSetting::SkipVersionUpdate = saved_.skip;
        AppSetting::PreferLocalConfig = saved_.preferLocal;
        AppConfig::IsWeakNetworkEnabled = saved_.weak;
        OnlineState::isMainSceneShown = false;
        EngineFixture::TearDown();
    }

    void Record(std::string text) { events.push_back(std::move(text)); }

    void Listen() {
        auto& app = AppDispatcher::Instance();
        app.AddListener(AppMsg::SetLoadingUIText, AnyListener::FromLambda([this](const std::any& p) {
            if (const auto* name = std::any_cast<std::string>(&p)) names.push_back(*name);
        }));
        app.AddListener(AppMsg::SetLoadingUIProgress, AnyListener::FromLambda([this](const std::any& p) {
            if (const int* v = std::any_cast<int>(&p)) {
                progress.push_back(*v);
                Record(std::string("progress:").append(std::to_string(*v)));
            }
        }));
        app.AddListener(AppMsg::SetLoadingUIProgressComplete, AnyListener::FromLambda([this](const std::any& p) {
            const int* v = std::any_cast<int>(&p);
            Record(std::string("complete:").append(std::to_string(v ? *v : -1)));
        }));
        app.AddListener(AppMsg::StartUpAppProcess, AnyListener::FromLambda([this](const std::any&) { Record("StartUpAppProcess"); }));
        app.AddListener(AppMsg::HideLoadingUI, AnyListener::FromLambda([this](const std::any&) { Record("HideLoadingUI"); }));
        auto& ctrl = CtrlDispatcher::Instance();
        for (auto [id, name] : {std::pair{CtrlMsg::LoadingComplete, "LoadingComplete"},
                                std::pair{CtrlMsg::ShowSceneStep1, "ShowSceneStep1"},
                                std::pair{CtrlMsg::ShowSceneStep2, "ShowSceneStep2"},
                                std::pair{CtrlMsg::ShowSceneStep3, "ShowSceneStep3"}}) {
            std::string text = name;
            ctrl.AddListener(id, AnyListener::FromLambda([this, text](const std::any&) {
                Record(text + (text == "ShowSceneStep1" ? (OnlineState::isMainSceneShown ? ":shown" : ":not shown") : ""));
            }));
        }
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::ShowReconnect, AnyListener::FromLambda([this](const std::any&) { Record("ShowReconnect"); }));
    }

    // Enter as the scene manager does, then the switch routine's end.
    void EnterScene() {
        scene_->Enter();
        scene_->OnSceneLoaded({});
    }
    // Frames of 1/60 s; a due login answers at the start of a frame.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (loginDue) {
                loginDue = false;
                CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
            }
            Step(1.0f / 60.0f);
        }
    }
    std::size_t IndexOf(const std::string& text) const {
        return static_cast<std::size_t>(std::find(events.begin(), events.end(), text) - events.begin());
    }
    int Count(const std::string& text) const { return static_cast<int>(std::count(events.begin(), events.end(), text)); }

    struct Saved {
        bool skip = true;
        bool preferLocal = false;
        bool weak = false;
    } saved_;
    std::unique_ptr<TestMainScene> scene_;
    Strings events;
    Strings names;
    std::vector<int> progress;
    bool answerLogin = true;
    bool loginDue = false;
    bool haveBeenGameStart = false;
    int splashHides = 0;
    test::ScriptedMainScene road;
    test::ScriptedApp app;
};

TEST_F(MainSceneTest, AFirstLaunchGoesThroughEveryStepToTheMainScreen) {
    EnterScene();
    Run(3.0f);

    EXPECT_EQ(names, (Strings{"VersionUpdate", "AssetsInit", "PermanentAssetsInit", "ConnectLogin", "PreferencesInit",
                              "ConfigInit", "PreloadStart", "ShowScene"}));
    EXPECT_EQ(progress, (std::vector<int>{0, 20, 25, 30, 60, 70, 80, 100}));
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);

    // The completion after the last progress, then the main screen in its order.
    const Strings tail{"progress:100", "complete:100", "LoadingComplete",
                       "end:loading_time:120000", "event:init_main_page", "hook.Click:ui_ButtonDefault",
                       "hook.PlayBGM:bgm_MainScene:loop", "ShowSceneStep1:not shown", "ShowSceneStep2",
                       "ShowSceneStep3", "hook.SetHaveBeenGameStart", "hook.SavePreferences", "HideLoadingUI"};
    const std::size_t from = IndexOf("progress:100");
    ASSERT_LT(from, events.size());
    EXPECT_EQ(Strings(events.begin() + static_cast<std::ptrdiff_t>(from), events.end()), tail);
    EXPECT_TRUE(OnlineState::isMainSceneShown);
    EXPECT_TRUE(LogContains("<color=green>[MainScene]ShowScene</color>"));
    EXPECT_TRUE(LogContains("[MainScene]Start Up App Process"));
    EXPECT_TRUE(LogContains("[MainScene]Init Assets"));

    // The start: events, the process message, the login calls; the splash hidden after 0.5 s.
    EXPECT_LT(IndexOf("event:init_loading_page"), IndexOf("start:login_succeed"));
    EXPECT_LT(IndexOf("start:loading_time"), IndexOf("StartUpAppProcess"));
    EXPECT_LT(IndexOf("hook.PrepareLoginCache"), IndexOf("hook.ConnectLogin"));
    EXPECT_EQ(splashHides, 1);
    EXPECT_EQ(Count("start:new_user_login_succeed"), 0);  // not a new install

    // Every step once; later completion messages move nothing.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady);
    AppDispatcher::Instance().Dispatch(AppMsg::AssetsInitEnd);
    AppFacade::SetLoadingUIProgressComplete(false);
    Run(2.0f);
    EXPECT_EQ(progress.size(), 8u);
    EXPECT_EQ(Count("ShowSceneStep2"), 1);

    // The flag once set stays set: a second entry saves nothing.
    events.clear();
    names.clear();
    progress.clear();
    scene_->Leave();
    EnterScene();
    Run(3.0f);
    EXPECT_EQ(progress, (std::vector<int>{0, 20, 25, 30, 60, 70, 80, 100}));
    EXPECT_EQ(Count("hook.SavePreferences"), 0);
    EXPECT_EQ(Count("HideLoadingUI"), 1);
}

TEST_F(MainSceneTest, ANewInstallTimesItsOwnEvents) {
    app.newInstall = true;
    EnterScene();
    Run(3.0f);
    for (const char* e : {"start:new_user_login_succeed", "start:new_user_loading_time",
                          "end:new_user_loading_time:120000", "event:new_user_init_main_page"})
        EXPECT_EQ(Count(e), 1) << e;
}

TEST_F(MainSceneTest, AWeakNetworkLoginAlsoMovesOnAndALaterLoginSuccessDoesNothing) {
    answerLogin = false;
    EnterScene();
    Run(0.5f);
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ConnectLogin);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::WeakNetworkLogin);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
    Run(3.0f);
    EXPECT_EQ(Count("hook.TakeDataFromLogin"), 1);
    EXPECT_EQ(Count("progress:60"), 1);
    EXPECT_EQ(Count("HideLoadingUI"), 1);
}

TEST_F(MainSceneTest, AStepWhoseCompletionNeverComesKeepsTheWindowAtThatStep) {
    answerLogin = false;
    EnterScene();
    Run(30.0f);
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ConnectLogin);
    EXPECT_EQ(progress.back(), 30);
    EXPECT_EQ(Count("ShowReconnect"), 0);  // the offline fallback is off
    EXPECT_EQ(Count("HideLoadingUI"), 0);

    // Unwired login: a warning, and the same wait.
    Port<MainScenePort>::Reset();
    scene_->Leave();
    EnterScene();
    Run(1.0f);
    EXPECT_TRUE(LogContains("[MainScene]No Login Wired"));
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ConnectLogin);
}

TEST_F(MainSceneTest, TheVersionUpdateRunsOnlyWhenNotSkipped) {
    int updates = 0;
    road.startVersionUpdate = [&](std::function<void()> done) {
        ++updates;
        done();
    };
    EnterScene();
    Run(3.0f);
    EXPECT_EQ(updates, 0);
    scene_->Leave();

    AppSetting::SkipVersionUpdate = false;
    progress.clear();
    EnterScene();
    Run(3.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(MainSceneTest, PreferredLocalTablesAlreadyLoadedAreNotParsedAgain) {
    AppSetting::PreferLocalConfig = true;
    ConfigMgr::Instance()->ParseClientConfigs();
    ASSERT_TRUE(ConfigMgr::Instance()->IsClientConfigLoaded());
    engine::LogSink::Instance().Clear();
    EnterScene();
    Run(3.0f);
    EXPECT_FALSE(LogContains("[ConfigMgr]Client Config Total Count"));
    EXPECT_EQ(progress.back(), 100);

    // Without the preference they are parsed at the step.
    scene_->Leave();
    AppSetting::PreferLocalConfig = false;
    EnterScene();
    Run(3.0f);
    EXPECT_TRUE(LogContains("[ConfigMgr]Client Config Total Count"));
}

TEST_F(MainSceneTest, TheOfflineFallbackSixSecondsAfterTheConnectStep) {
    AppConfig::IsWeakNetworkEnabled = true;
    answerLogin = false;
    bool canOffline = false;
    int offline = 0;
    bool loggedIn = false;
    road.canOfflineLogin = [&] { return canOffline; };
    road.isLoggedIn = [&] { return loggedIn; };
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginSuccess,
                                           AnyListener::FromLambda([&](const std::any&) { loggedIn = true; }));
    road.enterOfflineMode = [&] {
        ++offline;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::WeakNetworkLogin);
    };

    // No cached login: the reconnect window's message.
    EnterScene();
    Run(5.5f);
    EXPECT_EQ(Count("ShowReconnect"), 0);
    Run(1.0f);
    EXPECT_EQ(Count("ShowReconnect"), 1);
    scene_->Leave();

    // Cached login allows it: offline mode completes the login path.
    canOffline = true;
    EnterScene();
    Run(7.0f);
    EXPECT_EQ(offline, 1);
    EXPECT_TRUE(LogContains("[MainScene]Can Offline Login"));
    Run(3.0f);
    EXPECT_EQ(Count("HideLoadingUI"), 1);
    scene_->Leave();

    // Logged in within the 6 s: nothing.
    events.clear();
    answerLogin = true;
    EnterScene();
    Run(10.0f);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(Count("ShowReconnect"), 0);
}

TEST_F(MainSceneTest, LeavingMidChainLeavesItBehind) {
    answerLogin = false;
    EnterScene();
    Run(0.5f);
    scene_->Leave();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
    Run(3.0f);
    EXPECT_EQ(Count("hook.TakeDataFromLogin"), 0);
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ConnectLogin);
}

}  // namespace
}  // namespace tovrane
