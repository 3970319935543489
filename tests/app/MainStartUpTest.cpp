// The whole boot to the main screen with the login and preferences answered in place: the loading
// window shows every step's progress, never moves back, and closes with its bar at 100.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/scene/MainSceneHooks.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/GProgressBar.h"
#include "services/app/AppFacade.h"
#include "services/module/ModuleMgr.h"
#include "services/ui/loading/LoadingUI.h"
#include "services/ui/loading/LoadingUICtrl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

class MainStartUpTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        engine::EntryRegistry::Clear();
        MainSceneHooks::Clear();
    }
    void TearDown() override {
        MainSceneHooks::Clear();
        AppSetting::RemoteConfigName.clear();
        EngineFixture::TearDown();
    }
};

TEST_F(MainStartUpTest, TheBootReachesTheMainScreenThroughEveryLoadingStep) {
    bool loginDue = false;
    // As the login does without a server document: the packaged client tables.
    MainSceneHooks::ConnectLogin = [&] {
        AppSetting::RemoteConfigName = AppSetting::BuildStamp;
        return loginDue = true;
    };
    MainSceneHooks::TakeDataFromLogin = [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady); };
    app::Boot(test::SourceAssetsDir().string(), dataDir().string());

    auto* ctrl = dynamic_cast<LoadingUICtrl*>(ModuleMgr::Instance()->GetUICtrl("LoadingUICtrl"));
    ASSERT_NE(ctrl, nullptr);
    std::vector<int> bar;  // the bar's target after each progress message
    std::shared_ptr<LoadingUIView> window;
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgress, AnyListener::FromLambda([&](const std::any&) {
        if (ctrl->ui) {
            window = ctrl->ui;
            bar.push_back(ctrl->ui->currentValue);
        }
    }));
    for (int frame = 0; frame < 240; ++frame) {
        if (loginDue) {
            loginDue = false;
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
        }
        Step(1.0f / 60.0f);
    }

    EXPECT_EQ(bar, (std::vector<int>{0, 20, 25, 30, 60, 70, 80, 100}));
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    ASSERT_TRUE(window);
    EXPECT_FALSE(ctrl->ui);
    EXPECT_TRUE(window->isClose);
    ASSERT_TRUE(window->progressBar);
    EXPECT_EQ(window->progressBar->value(), 100.0);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("<color=green>[MainScene]ShowScene</color>"));
}

}  // namespace
}  // namespace tovrane
