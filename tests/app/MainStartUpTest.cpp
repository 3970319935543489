// The whole boot to the main screen with the login and preferences answered in place: the loading
// window shows every step's progress, never moves back, and closes with its bar at 100.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/Log.h"
#include "platform/ui/GProgressBar.h"
#include "services/app/AppFacade.h"
#include "services/module/ModuleMgr.h"
#include "services/ui/loading/LoadingUI.h"
#include "services/ui/loading/LoadingUICtrl.h"
#include "tests/app/BootFixture.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

class MainStartUpTest : public test::BootFixture {};

TEST_F(MainStartUpTest, TheBootReachesTheMainScreenThroughEveryLoadingStep) {
    Boot();

    auto* ctrl = dynamic_cast<LoadingUICtrl*>(ModuleMgr::Instance()->GetUICtrl("LoadingUICtrl"));
    ASSERT_NE(ctrl, nullptr);
    std::vector<int> bar;  // the bar's target after each progress message
    std::shared_ptr<LoadingUIView> window;
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgress, AnyListener::FromLambda([&](const std::any&) {
        if (ctrl->window) {
            window = ctrl->window;
            bar.push_back(ctrl->window->currentValue);
        }
    }));
    RunFrames(240);

    EXPECT_EQ(bar, (std::vector<int>{0, 20, 25, 30, 60, 70, 80, 100}));
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    ASSERT_TRUE(window);
    EXPECT_FALSE(ctrl->window);
    EXPECT_TRUE(window->isClose);
    ASSERT_TRUE(window->progressBar);
    EXPECT_EQ(window->progressBar->value(), 100.0);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("<color=green>[MainScene]ShowScene</color>"));
}

}  // namespace
}  // namespace tovrane
