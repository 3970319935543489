// The tips window: one tip at a time, its text from either message, closed by its transition.
#include <filesystem>
#include <string>

#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "services/ui/tips/TipsUI.h"
#include "services/ui/tips/TipsUICtrl.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

// Owns the controller under test, which hears the tip messages from Init until Dispose. The tests
// send messages, move the time on with Frames and look at the controller's window.
class TipsUITest : public test::UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        // The shipped assets are needed here because the test assets hold no C505_tips package.
        ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
        UIBinderRegistry::BindAllPackages();
        ctrl_.Init();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the controller lets go before the fixture it works on is torn
        // down.
        ctrl_.Dispose();
        UIMgrFixture::TearDown();
    }

    TipsUICtrl& ctrl() { return ctrl_; }
    std::string ShownText() const {
        return ctrl_.window && ctrl_.window->tipText ? std::string(ctrl_.window->tipText->text()) : "<none>";
    }
    static void Frames(float seconds) {
        // Time moves in whole steps of 0.1, so it can run past the request by part of a step:
        // Frames(0.25f) makes three updates, 0.3 seconds in all.
        for (float t = 0.0f; t < seconds; t += 0.1f) ui::GRoot::Instance()->Update(0.1f);
    }

private:
    TipsUICtrl ctrl_;
};

TEST_F(TipsUITest, ATipByIdShowsOnTheHighestLayerAndClosesWithItsTransition) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string("No Enough Diamonds!")));
    ASSERT_TRUE(ctrl().window);
    // Kept aside because the controller's own field becomes empty on closing, while isClose and
    // the comparison with the next window still need this one.
    auto window = ctrl().window;
    EXPECT_EQ(ShownText(), "No Enough Diamonds!");
    EXPECT_EQ(window->uiName, "TipsUI");
    EXPECT_TRUE(window->view);
    EXPECT_FALSE(window->uiComponent->opaque());
    EXPECT_EQ(window->GetLayerFromParent(), UILayer::Highest);
    EXPECT_TRUE(mgr().IsExistUI("TipsUI"));

    // A second tip while one shows is dropped, even in the same frame.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string("Second")));
    // The same window with the first text: the second message neither replaces the tip nor waits
    // for its turn.
    EXPECT_EQ(ctrl().window, window);
    EXPECT_EQ(ShownText(), "No Enough Diamonds!");

    const float duration = window->tipTransition->duration();
    // Stops about 0.2 seconds before the transition ends, when the tip must still be open. The 0.4
    // seconds after that carry it past the end, and the window closes without any message.
    Frames(duration - 0.2f);
    EXPECT_TRUE(ctrl().window);
    Frames(0.4f);
    EXPECT_FALSE(ctrl().window);
    EXPECT_FALSE(mgr().IsExistUI("TipsUI"));
    EXPECT_TRUE(window->isClose);

    // The next tip is a new window.
    AppDispatcher::Instance().Dispatch(AppMsg::ShowTips, std::any(std::string("Logging in")));
    // This tip comes through AppDispatcher and the first came through UICtrlDispatcher; both lead
    // to the same controller.
    ASSERT_TRUE(ctrl().window);
    EXPECT_NE(ctrl().window, window);
    EXPECT_EQ(ShownText(), "Logging in");
}

TEST_F(TipsUITest, CloseByIdEndsATipEarlyAndItsTransitionClosesNothingLater) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseTipsUI);  // idle: nothing
    EXPECT_FALSE(ctrl().window);

    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string("first")));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseTipsUI);
    EXPECT_FALSE(ctrl().window);
    EXPECT_FALSE(mgr().IsExistUI("TipsUI"));

    Frames(0.5f);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(42));  // not a text: empty
    ASSERT_TRUE(ctrl().window);
    EXPECT_EQ(ShownText(), "");
    auto second = ctrl().window;
    // The first tip's play would have ended here; the second tip stays for its own.
    Frames(second->tipTransition->duration() - 0.7f);
    EXPECT_EQ(ctrl().window, second);
}

TEST_F(TipsUITest, ATipWhosePackageIsMissingDoesNotBlockTheNextOne) {
    ui::UIPackage::SetAssetsRoot(test::TestAssetsDir().string());  // no C505_tips there
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string("lost")));
    EXPECT_FALSE(ctrl().window);
    EXPECT_TRUE(LogContains("[UIMgr]Create TipsUI C505_tips/com_tips UI Component Is Null"));
    ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string("found")));
    // The failed attempt left no window in the controller, so the rule of one tip at a time does
    // not drop this one.
    EXPECT_EQ(ShownText(), "found");
}

TEST_F(TipsUITest, DisposedControllerHearsNoTips) {
    // Once disposed, the controller must have left both dispatchers, so both messages are sent.
    ctrl().Dispose();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string("x")));
    AppDispatcher::Instance().Dispatch(AppMsg::ShowTips, std::any(std::string("x")));
    EXPECT_FALSE(ctrl().window);
    // Started again so that TearDown disposes a controller in the same state as after the other
    // tests.
    ctrl().Init();
}

}  // namespace
}  // namespace tovrane
