// The whole boot to the main screen with the login and preferences answered in place: the loading
// window shows every step's progress, never moves back, and closes with its bar at 100.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/launch/ChannelType.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/Log.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"
#include "services/app/AppFacade.h"
#include "services/module/ModuleMgr.h"
#include "services/ui/loading/LoadingUI.h"
#include "services/ui/loading/LoadingUICtrl.h"
#include "tests/app/BootFixture.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

class MainStartUpTest : public test::BootFixture {
protected:
    // The open loading window's test mark.
    static std::string TestMark() {
        // A missing window gives its own text, not an empty string, so the release test can't pass
        // merely because no window is open.
        auto* ctrl = dynamic_cast<LoadingUICtrl*>(ModuleMgr::Instance()->GetUICtrl("LoadingUICtrl"));
        if (ctrl == nullptr || !ctrl->window || !ctrl->window->testMarkText) return "(no loading window)";
        return ctrl->window->testMarkText->text();
    }
};

TEST_F(MainStartUpTest, TheBootReachesTheMainScreenThroughEveryLoadingStep) {
    Boot();

    auto* ctrl = dynamic_cast<LoadingUICtrl*>(ModuleMgr::Instance()->GetUICtrl("LoadingUICtrl"));
    ASSERT_NE(ctrl, nullptr);
    std::vector<int> bar;  // the bar's target after each progress message
    std::shared_ptr<LoadingUIView> window;
    // Sharing ownership of the window keeps it readable after the controller lets go of it, which
    // the checks on the closed window and its final bar value need.
    AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgress, AnyListener::FromLambda([&](const std::any&) {
        if (ctrl->window) {
            window = ctrl->window;
            bar.push_back(ctrl->window->currentValue);
        }
    }));
    // 240 frames are four seconds of game time; the login success goes out from inside this call,
    // before a frame's step.
    RunFrames(240);

    // The exact list also fails on a skipped or repeated step, not just on a bar that moves back.
    EXPECT_EQ(bar, (std::vector<int>{0, 20, 25, 30, 60, 70, 80, 100}));
    EXPECT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    ASSERT_TRUE(window);
    EXPECT_FALSE(ctrl->window);
    EXPECT_TRUE(window->isClose);
    ASSERT_TRUE(window->progressBar);
    EXPECT_EQ(window->progressBar->value(), 100.0);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("<color=green>[MainScene]ShowScene</color>"));
}

TEST_F(MainStartUpTest, TheDebugChannelShowsTheTestMark) {
    ::unsetenv("TOVRANE_DEBUG_CHANNEL");
    Boot();
    // Two frames leave the loading window still open; a run to the main screen would close it and
    // leave no mark to read.
    RunFrames(2);
    EXPECT_EQ(CurrentChannel::Type, ChannelType::LocalDebug);
    EXPECT_EQ(TestMark(), "TestServer");
}

TEST_F(MainStartUpTest, AReleaseChannelShowsNoTestMark) {
    ::setenv("TOVRANE_DEBUG_CHANNEL", "0", 1);
    // The variable has to be set before the boot for the channel to come out as the release one.
    Boot();
    RunFrames(2);
    ::unsetenv("TOVRANE_DEBUG_CHANNEL");
    EXPECT_EQ(CurrentChannel::Type, ChannelType::NetRelease);
    EXPECT_EQ(TestMark(), "");
    // This static outlives the test and unsetting the variable doesn't change it, so it is put
    // back by hand for the tests that follow.
    AppSetting::IsDebugChannel = true;
}

}  // namespace
}  // namespace tovrane
