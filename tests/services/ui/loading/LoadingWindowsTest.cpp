// The loading window (bar forward only, test mark, stall timer) and the wait overlay (reveal after
// 0.5 s, self-close 5 s later, one window at a time, a window closed by the manager forgotten).
#include <any>
#include <string>
#include <vector>

#include "framework/launch/ChannelType.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/DelayCallMgr.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIDriver.h"
#include "services/app/AppFacade.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "services/ui/loading/GameLoadingUI.h"
#include "services/ui/loading/GameLoadingUICtrl.h"
#include "services/ui/loading/LoadingUI.h"
#include "services/ui/loading/LoadingUICtrl.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

class LoadingWindowsTest : public test::UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
        UIBinderRegistry::BindAllPackages();
        ui::UIDriver::Ensure();
        savedChannel_ = CurrentChannel::Type;
        loading_.Init();
        gameLoading_.Init();
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::OpenReconnectUI, UICtrlDispatcher::Listener::FromLambda([this](const std::any&) { ++reconnects_; }));
    }
    void TearDown() override {
        gameLoading_.Dispose();
        loading_.Dispose();
        CurrentChannel::Type = savedChannel_;
        UIMgrFixture::TearDown();
    }

    // Frames of 0.1 s (timers on scaled time, the bar on the toolkit's clock).
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
        StepFrames(frames, 0.1f);
    }
    double Bar() const { return loading_.window && loading_.window->progressBar ? loading_.window->progressBar->value() : -1.0; }
    static void Progress(int value) { AppFacade::SetLoadingUIProgress(value, false); }

    LoadingUICtrl loading_;
    GameLoadingUICtrl gameLoading_;
    int reconnects_ = 0;

private:
    ChannelType savedChannel_ = ChannelType::LocalDebug;
};

TEST_F(LoadingWindowsTest, TheLoadingWindowFillsTheScreenAndFollowsItsChanges) {
    auto root = ui::GRoot::Instance();
    root->SetScreenSize(540, 1170);  // a phone at half size: the root is 720 x 1560
    AppFacade::PostSceneEnter();
    ASSERT_TRUE(loading_.window && loading_.window->uiComponent);
    const auto& content = *loading_.window->uiComponent;
    auto background = content.GetChildAt(0);
    ASSERT_TRUE(background);
    EXPECT_EQ(content.size(), (ui::Vector2{720, 1560}));
    EXPECT_EQ(background->size(), (ui::Vector2{720, 1560}));
    // The logo shows at its picture's size.
    EXPECT_EQ(content.GetChildAt(1)->size(), (ui::Vector2{400, 200}));

    root->SetScreenSize(1000, 1000);  // the desktop window made square: the root is 1280 x 1280
    EXPECT_EQ(content.size(), (ui::Vector2{1280, 1280}));
    EXPECT_EQ(background->size(), (ui::Vector2{1280, 1280}));
    root->SetScreenSize(720, 1280);
    EXPECT_EQ(background->size(), (ui::Vector2{720, 1280}));
}

TEST_F(LoadingWindowsTest, TheLoadingBarOnlyMovesForwardWithinOneWindow) {
    Progress(30);  // closed: dropped, not remembered
    EXPECT_FALSE(loading_.window);

    AppFacade::PostSceneEnter();
    ASSERT_TRUE(loading_.window);
    auto window = loading_.window;
    EXPECT_EQ(window->uiName, "LoadingUI");
    EXPECT_EQ(window->GetLayerFromParent(), UILayer::Loading);
    ASSERT_TRUE(window->view && window->progressBar && window->testMarkText);
    EXPECT_EQ(Bar(), 0.0);
    EXPECT_EQ(window->currentValue, 0);

    Progress(20);
    Seconds(0.1f);
    EXPECT_GT(Bar(), 0.0);
    EXPECT_LT(Bar(), 20.0);  // tweened over 0.3 s
    Seconds(0.3f);
    EXPECT_EQ(Bar(), 20.0);

    Progress(70);
    Seconds(0.4f);
    Progress(60);  // back: ignored
    Progress(70);  // same: ignored
    Seconds(0.4f);
    EXPECT_EQ(Bar(), 70.0);
    EXPECT_EQ(window->currentValue, 70);

    // A second open while one is held keeps the first.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenLoadingUI);
    EXPECT_EQ(loading_.window, window);

    AppFacade::HideLoadingUI(false);
    EXPECT_FALSE(loading_.window);
    EXPECT_TRUE(window->isClose);

    // A new opening starts from an empty bar.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenLoadingUI);
    ASSERT_TRUE(loading_.window);
    EXPECT_NE(loading_.window, window);
    EXPECT_EQ(Bar(), 0.0);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseLoadingUI);
    EXPECT_FALSE(loading_.window);
}

TEST_F(LoadingWindowsTest, TheBarsCompletionRunsWhenTheValueArrives) {
    AppFacade::PostSceneEnter();
    ASSERT_TRUE(loading_.window);
    int done = 0;
    loading_.window->SetLoadingValue(50, 0.3f, [&] { ++done; });
    Seconds(0.2f);
    EXPECT_EQ(done, 0);
    Seconds(0.2f);
    EXPECT_EQ(done, 1);
    loading_.window->SetLoadingValue(40, 0.3f, [&] { ++done; });  // not above: nothing, no call
    Seconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(LoadingWindowsTest, TheTestMarkFollowsTheChannelType) {
    struct Case {
        ChannelType type;
        std::string expected;
    };
    for (const Case& c : {Case{ChannelType::LocalDebug, "TestServer"}, Case{ChannelType::NetCheck, ""},
                          Case{ChannelType::NetRelease, ""}}) {
        CurrentChannel::Type = c.type;
        AppFacade::PostSceneEnter();
        ASSERT_TRUE(loading_.window && loading_.window->testMarkText);
        EXPECT_EQ(loading_.window->testMarkText->text(), c.expected) << static_cast<int>(c.type);
        AppFacade::HideLoadingUI(false);
    }
}

TEST_F(LoadingWindowsTest, AStalledLoginConfigRequestAsksForTheReconnectWindowOnce) {
    auto& app = AppDispatcher::Instance();
    app.Dispatch(AppMsg::LoginConfigRequest);
    Seconds(3.0f);
    app.Dispatch(AppMsg::LoginConfigRequest);  // the one timer moves to 5 s after this
    Seconds(4.0f);
    EXPECT_EQ(reconnects_, 0);
    Seconds(1.5f);
    EXPECT_EQ(reconnects_, 1);
    Seconds(10.0f);
    EXPECT_EQ(reconnects_, 1);

    // Answered in time: nothing.
    for (CtrlMsgId answer : {CtrlMsg::LoginSuccess, CtrlMsg::ReloginSuccess}) {
        app.Dispatch(AppMsg::LoginConfigRequest);
        Seconds(2.0f);
        CtrlDispatcher::Instance().Dispatch(answer);
        Seconds(10.0f);
        EXPECT_EQ(reconnects_, 1);
    }

    // Start-up errors ask at once.
    app.Dispatch(AppMsg::PreferencesParseError);
    app.Dispatch(AppMsg::ConfigParseError);
    EXPECT_EQ(reconnects_, 3);
}

TEST_F(LoadingWindowsTest, TheOverlayRevealsAfterHalfASecondAndAQuickCloseNeverShowsIt) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoadingUI);
    ASSERT_TRUE(gameLoading_.window);
    auto window = gameLoading_.window;
    EXPECT_EQ(window->GetLayerFromParent(), UILayer::System);
    EXPECT_TRUE(window->uiMask);
    EXPECT_FALSE(window->isRevealed());
    Seconds(0.3f);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseGameLoadingUI);
    EXPECT_FALSE(gameLoading_.window);
    Seconds(1.0f);
    EXPECT_FALSE(window->isRevealed());

    // Opening twice keeps the first window.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReloginLoading);
    auto first = gameLoading_.window;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoadingUI);
    EXPECT_EQ(gameLoading_.window, first);
    Seconds(0.4f);
    EXPECT_FALSE(first->isRevealed());
    Seconds(0.2f);
    EXPECT_TRUE(first->isRevealed());
    EXPECT_TRUE(first->view->t0->playing());
    AppFacade::CloseGameLoading();
    EXPECT_FALSE(gameLoading_.window);
}

TEST_F(LoadingWindowsTest, TheOverlayClosesItselfFiveSecondsAfterItShows) {
    // With an action: 0.5 s to show, 5 s more to the action and the close.
    int actions = 0;
    AppFacade::OpenGameLoadingWithAction(5.0f, Delegate<void()>::FromLambda([&] { ++actions; }));
    ASSERT_TRUE(gameLoading_.window);
    ASSERT_TRUE(gameLoading_.window->openInfo);
    EXPECT_EQ(gameLoading_.window->openInfo->waitTime, 5.0f);
    Seconds(0.6f);
    EXPECT_TRUE(gameLoading_.window->isRevealed());
    Seconds(4.8f);
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(gameLoading_.window);
    Seconds(0.2f);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(gameLoading_.window);

    // No data: the default wait time (10) is positive, so it closes 5.5 s after opening.
    AppFacade::OpenGameLoading();
    ASSERT_TRUE(gameLoading_.window);
    EXPECT_EQ(gameLoading_.window->openInfo->waitTime, 10.0f);
    Seconds(5.4f);
    EXPECT_TRUE(gameLoading_.window);
    Seconds(0.2f);
    EXPECT_FALSE(gameLoading_.window);

    // A wait time of 0 stays until closed.
    AppDispatcher::Instance().Dispatch(AppMsg::ShowGameLoadingTimed, std::any(DelayActionInfo(0.0f, {})));
    Seconds(20.0f);
    ASSERT_TRUE(gameLoading_.window);
    EXPECT_TRUE(gameLoading_.window->isRevealed());
    AppDispatcher::Instance().Dispatch(AppMsg::HideGameLoading);
    EXPECT_FALSE(gameLoading_.window);
}

TEST_F(LoadingWindowsTest, AnOverlayTheManagerClosedCountsAsNone) {
    AppFacade::OpenGameLoading();
    ASSERT_TRUE(gameLoading_.window);
    auto closedBehind = gameLoading_.window;
    mgr().CloseAllUI();
    ASSERT_TRUE(closedBehind->isClose);

    // The next request opens a new overlay instead of keeping the closed one.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoadingUI);
    ASSERT_TRUE(gameLoading_.window);
    EXPECT_NE(gameLoading_.window, closedBehind);
    EXPECT_TRUE(gameLoading_.window->isOpen);
    Seconds(0.6f);
    EXPECT_TRUE(gameLoading_.window->isRevealed());
    EXPECT_FALSE(closedBehind->isRevealed());

    // A close after the manager closed it forgets it too.
    mgr().CloseAllUI();
    AppFacade::CloseGameLoading();
    EXPECT_FALSE(gameLoading_.window);
}

TEST_F(LoadingWindowsTest, DisposedControllersHearNothing) {
    loading_.Dispose();
    gameLoading_.Dispose();
    AppFacade::PostSceneEnter();
    AppFacade::OpenGameLoading();
    AppDispatcher::Instance().Dispatch(AppMsg::ConfigParseError);
    EXPECT_FALSE(loading_.window);
    EXPECT_FALSE(gameLoading_.window);
    EXPECT_EQ(reconnects_, 0);
    loading_.Init();
    gameLoading_.Init();
}

}  // namespace
}  // namespace tovrane
