// The reconnect window: what opens and closes it, what keeps it shut, the state line, the buttons
// that appear once a state has held for 5 s, the must-delay countdown and the two buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginServices.h"
#include "net/reconnect/ReconnectUI.h"
#include "net/reconnect/ReconnectGatePort.h"
#include "net/reconnect/ReconnectUICtrl.h"
#include "net/session/WSNetMgr.h"
#include "net/startup/StartupState.h"
#include "platform/engine/Log.h"
#include "platform/native/Reachability.h"
#include "tests/net/settings/FeatureWindowFixture.h"
#include "tests/support/ScriptedLogin.h"

namespace tovrane {
namespace {

using native::NetworkReachability;
using native::Reachability;

// Runs the real ReconnectUICtrl and LoginCtrl and steers them through dispatched messages, the
// session state and simulated time. A message reaches the controller, which weighs the gate, its
// autoOpen flag and the update prompt before it shows the window. The open window follows the
// WSNetMgr state frame by frame and fills its status line, countdown and buttons from it. Results
// are read from the window's view, from the recorded UI messages and from the channel calls and
// events. Several of these states are shared by the process, so SetUp and TearDown put them back.
class ReconnectWindowTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        Reachability::SetInternet(NetworkReachability::ReachableViaLocalAreaNetwork);
        StartupState::Reset();
        // "aid" is the one key with a value, and it shows up in the window's identity line.
        test::LoginChannel().channelValue = [](std::string_view key) -> std::optional<std::string> {
            if (key == "aid") return "aid-42";
            return std::nullopt;
        };
        // Recorded as name and text joined by a colon; the expected entries further down have that
        // form.
        test::LoginChannel().channelCall = [this](std::string_view call, const std::string& text) {
            calls.push_back(std::string(call) + ":" + text);
        };
        test::LoginChannel().reportEventParam = [this](const std::string& name, const std::string& value) {
            events.push_back(name + ":" + value);
        };
        savedVersion_ = AppSetting::AppVersionName;
        AppSetting::AppVersionName = "1.2.3";
        // Cases flip gate_.open after this and expect the change to count, so the port has to
        // refer to this very object.
        Port<ReconnectGatePort>::StandIn(gate_);
        ctrl_ = std::make_shared<ReconnectUICtrl>();
        login_ = std::make_shared<LoginCtrl>();
        // Both controllers are registered before the modules start, and the fixture keeps its own
        // pointers to inspect them.
        Modules().RegisterCtrl(LoginCtrl::kName, login_);
        Modules().RegisterUICtrl(ReconnectUICtrl::kName, ctrl_);
        StartModules();
        // Comes last, so every case starts from None whatever the start-up or an earlier case left
        // in the shared session object.
        SetState(LoginState::None);
    }
    void TearDown() override {
        StartupState::Reset();
        AppSetting::AppVersionName = savedVersion_;
        // Some cases switch the network off, and the value would carry over to whatever runs next.
        Reachability::SetInternet(NetworkReachability::ReachableViaLocalAreaNetwork);
        FeatureWindowFixture::TearDown();
    }

    // Adding a half rounds to the nearest frame count. 9.9 s becomes 99 frames; a plain cast could
    // drop to 98 when the float product falls just short.
    void Seconds(float seconds) { StepFrames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
    static void SetState(LoginState state) { WSNetMgr::Instance()->SetState(state); }
    // Channel messages wait in a queue until this update hands them on.
    static void PumpChannel() { ChannelDispatcher::Instance().OnUpdate(); }
    // Null also when the controller still holds a window that has been closed, so a pointer from
    // here is an open window.
    ReconnectUI* Window() const { return ctrl_->window && !ctrl_->window->isClose ? ctrl_->window.get() : nullptr; }
    std::string Text(const std::shared_ptr<ui::GTextField>& field) const { return field ? field->text() : "<none>"; }
    static int Count(const std::vector<std::string>& list, const std::string& entry) {
        return static_cast<int>(std::count(list.begin(), list.end(), entry));
    }

    std::shared_ptr<ReconnectUICtrl> ctrl_;
    // The weak-network mode's say, open unless a case shuts it.
    struct Gate final : ReconnectGatePort {
        bool open = true;
        bool MayShowReconnect() override { return open; }
    } gate_;
    std::shared_ptr<LoginCtrl> login_;
    std::vector<std::string> calls;
    std::vector<std::string> events;

private:
    std::string savedVersion_;
};

TEST_F(ReconnectWindowTest, EachOpeningTriggerShowsOneWindowAndEachLoginSuccessClosesIt) {
    struct Trigger {
        const char* name;
        std::function<void()> raise;
        // True for the three connection failures, which also hide the loading mask. The other
        // triggers must send no UI message at all.
        bool hidesMaskFirst;
    };
    auto& ui = UICtrlDispatcher::Instance();
    auto& app = AppDispatcher::Instance();
    auto& ctrl = CtrlDispatcher::Instance();
    // NetworkLost is queued, so its trigger pumps the channel itself; the others take effect
    // before Dispatch returns. The delay is wrapped as std::int32_t because std::any gives a value
    // back only under its exact type.
    const std::vector<Trigger> opens = {
        {"ShowReconnect", [&] { ui.Dispatch(UICtrlMsg::ShowReconnect); }, false},
        {"ShowReconnectUI", [&] { ui.Dispatch(UICtrlMsg::ShowReconnectUI); }, false},
        {"NetworkLost", [] { ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkLost); PumpChannel(); }, false},
        {"LoginMustDelay", [&] { ctrl.Dispatch(CtrlMsg::LoginMustDelay, std::any(std::int32_t{3})); }, false},
        {"LoginDelayOver", [&] { ctrl.Dispatch(CtrlMsg::LoginDelayOver); }, false},
        {"LoginConnectFailed", [&] { app.Dispatch(AppMsg::LoginConnectFailed); }, true},
        {"NetClosed", [&] { app.Dispatch(AppMsg::NetClosed); }, true},
        {"NetError", [&] { app.Dispatch(AppMsg::NetError); }, true},
    };
    const std::vector<std::function<void()>> closes = {
        [&] { ctrl.Dispatch(CtrlMsg::LoginSucceeded); },
        [&] { ctrl.Dispatch(CtrlMsg::ReloginSucceeded, std::any(std::int32_t{2})); },
        [&] { ctrl.Dispatch(CtrlMsg::WeakNetworkLoginSucceeded); },
    };
    for (std::size_t i = 0; i < opens.size(); ++i) {
        SCOPED_TRACE(opens[i].name);
        // Cleared so that the comparison below covers this one trigger.
        uiMessages.clear();
        opens[i].raise();
        ReconnectUI* window = Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->uiName, "ReconnectUI");
        EXPECT_EQ(window->GetLayerFromParent(), UILayer::System);
        EXPECT_TRUE(window->uiConfig.isMask);
        EXPECT_EQ(uiMessages, opens[i].hidesMaskFirst ? test::Strings{"HideLoadingMask"} : test::Strings{});
        opens[i].raise();  // not twice
        // The same pointer shows that the repeated trigger neither replaced nor rebuilt the
        // window.
        EXPECT_EQ(Window(), window);

        uiMessages.clear();
        // A second owner keeps the window alive after the controller lets go of it, so that
        // isClose can still be read.
        auto held = ctrl_->window;
        // Eight triggers share three ways to close, taken in turn: indexes 0 to 7 use 0, 1, 2, 0,
        // 1, 2, 0, 1.
        closes[i % closes.size()]();
        EXPECT_FALSE(ctrl_->window);
        EXPECT_TRUE(held->isClose);
        EXPECT_EQ(uiMessages, test::Strings{"HideLoadingMask"});
    }
}

TEST_F(ReconnectWindowTest, TheGateTheAutoOpenFlagAndTheUpdatePromptKeepTheWindowShut) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"gate says no", [this] { gate_.open = false; }},
        {"autoOpen off", [this] { ctrl_->autoOpen = false; }},
        {"update prompt showing", [] { StartupState::SetUpdateWindowOpen(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One obstacle per round, with the other two out of the way, so the window stays shut for
        // that reason alone.
        c.arrange();
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnectUI);
        EXPECT_FALSE(ctrl_->window);
        // The three obstacles are lifted after each round, whichever was set.
        gate_.open = true;
        ctrl_->autoOpen = true;
        StartupState::Reset();
    }
    gate_.open = true;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnectUI);
    // The same message opens the window now, so the rounds above were stopped by their obstacle
    // and not by a message that does nothing.
    EXPECT_NE(Window(), nullptr);
}

TEST_F(ReconnectWindowTest, TheUpdatePromptsCloseOpensItOnlyWithoutNetwork) {
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::UpdateUIClosed);
    // With network, closing the prompt gives no reason to show the window.
    EXPECT_FALSE(ctrl_->window);
    Reachability::SetInternet(NetworkReachability::NotReachable);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::UpdateUIClosed);
    EXPECT_NE(Window(), nullptr);
}

TEST_F(ReconnectWindowTest, AConnectionNotLoggedIn10SecondsAfterItBeganOpensTheWindowEvenWithAutoOpenOff) {
    auto& app = AppDispatcher::Instance();
    // Connected in time: nothing.
    app.Dispatch(AppMsg::NetConnecting);
    Seconds(9.0f);
    app.Dispatch(AppMsg::NetConnected);
    // 9 s and 2 s pass the 10 s mark, so a timer that NetConnected had failed to stop would have
    // shown the window by now.
    Seconds(2.0f);
    EXPECT_FALSE(ctrl_->window);
    // Logged in by the time it fires: nothing.
    app.Dispatch(AppMsg::NetConnecting);
    // No NetConnected comes this time, so the timer runs out, and what counts is the login state
    // at that moment.
    SetState(LoginState::LoginSuccess);
    Seconds(10.1f);
    EXPECT_FALSE(ctrl_->window);
    // Still connecting: open, autoOpen back on.
    ctrl_->autoOpen = false;
    // Leaves LoginSuccess of the step before, which would keep the window shut again.
    SetState(LoginState::Connecting);
    app.Dispatch(AppMsg::NetConnecting);
    // 99 frames of 0.1 s stay just under 10 s; the two frames that follow carry it past.
    Seconds(9.9f);
    EXPECT_FALSE(ctrl_->window);
    Seconds(0.2f);
    EXPECT_NE(Window(), nullptr);
    // The timeout overrides the flag and leaves it switched on, so later triggers can open the
    // window again.
    EXPECT_TRUE(ctrl_->autoOpen);
}

TEST_F(ReconnectWindowTest, TheStateLineAndTheButtonsFiveSecondsAfterTheLastChange) {
    SetState(LoginState::Connecting);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnectUI);
    ReconnectUI* window = Window();
    ASSERT_TRUE(window && window->view);
    EXPECT_EQ(Text(window->view->txt_identity), "aid-42\nver1.2.3");
    // The countdown belongs to a must-delay and stays hidden when the window opens for another
    // reason.
    EXPECT_FALSE(window->view->txt_countdown->visible());
    // The status line is written while frames run, so one frame has to pass before it is read.
    Seconds(0.1f);
    EXPECT_EQ(Text(window->view->txt_status), "Status: Connecting");
    // 4.6 s since opening, still short of the 5 s that bring the buttons.
    Seconds(4.5f);
    SetState(LoginState::Closed);  // a change restarts the wait
    Seconds(1.0f);
    EXPECT_EQ(Text(window->view->txt_status), "Status: Closed");
    // 5.6 s since opening but only 1 s since the change: without the restart the buttons would
    // already be there.
    EXPECT_FALSE(window->AreButtonsShown());
    // The event is sent when the buttons appear, so there is none yet.
    EXPECT_TRUE(events.empty());
    Seconds(3.8f);  // 4.8 s after the change
    EXPECT_FALSE(window->AreButtonsShown());
    // 5.2 s after the change, past the limit.
    Seconds(0.4f);
    EXPECT_TRUE(window->AreButtonsShown());
    EXPECT_TRUE(window->view->com_btnStatus_->btn_retry->visible());
    EXPECT_TRUE(window->view->com_btnStatus_->btn_feedback->visible());
    // The loading window is not open, so the game scene counts as shown.
    EXPECT_EQ(events, test::Strings{"network_error:Closed,True"});

    // A new window starts hidden again.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSucceeded);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnectUI);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->AreButtonsShown());
    EXPECT_FALSE(Window()->view->com_btnStatus_->btn_retry->visible());
}

TEST_F(ReconnectWindowTest, AMustDelayCountsDownInWholeSecondsRoundedUp) {
    // The payload is the length of the wait in seconds.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginMustDelay, std::any(std::int32_t{3}));
    ReconnectUI* window = Window();
    ASSERT_TRUE(window && window->view);
    EXPECT_TRUE(window->view->txt_countdown->visible());
    struct Step {
        float seconds;
        const char* text;
    };
    // The remaining time is rounded up: after 0.1 s, 2.9 s are left and show as 3; after 1.1 s,
    // 1.9 show as 2; after 2.1 s, 0.9 show as 1. From 3 s on it stays at 0 and never turns
    // negative.
    for (const Step& s : {Step{0.1f, "Please wait 3s..."}, Step{1.0f, "Please wait 2s..."}, Step{1.0f, "Please wait 1s..."},
                          Step{1.0f, "Please wait 0s..."}, Step{2.0f, "Please wait 0s..."}}) {
        Seconds(s.seconds);
        EXPECT_EQ(Text(window->view->txt_countdown), s.text);
    }
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDelayOver);
    // With no window this message opens one; here it keeps the open one and just hides the
    // countdown.
    EXPECT_EQ(Window(), window);
    EXPECT_FALSE(window->view->txt_countdown->visible());
}

TEST_F(ReconnectWindowTest, RetryIsInertWhileWaitingOrAfterAParseErrorAndOtherwiseConnectsUnderTheMask) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnectUI);
    ASSERT_TRUE(Window() && Window()->view);
    // One button serves the whole loop, since the window stays open through all five states.
    auto retry = Window()->view->com_btnStatus_->btn_retry;
    // The login refuses to connect during a wait, so a ConnectLogin shows as its refusal line
    // without any socket.
    login_->isDelayLogin = true;
    struct Case {
        LoginState state;
        bool acts;
    };
    // A running total, because the log keeps its lines from round to round: 0, 0, 0, 1, 2.
    int expectedConnects = 0;
    for (const Case& c : {Case{LoginState::LoginFailed_MustDelay, false}, Case{LoginState::PreferencesParseError, false},
                          Case{LoginState::ConfigParseError, false}, Case{LoginState::Closed, true},
                          Case{LoginState::NoNetwork, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        SetState(c.state);
        uiMessages.clear();
        ClickOn(retry);
        if (c.acts) ++expectedConnects;
        // The mask goes up only when the click acts; in an inert state it would cover the window
        // with no connection on its way to lift it.
        EXPECT_EQ(uiMessages, c.acts ? test::Strings{"ShowLoadingMask"} : test::Strings{});
        int connects = 0;
        // Counts the refusal lines, so a click that should be inert but still reached ConnectLogin
        // would raise the number.
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.text == "[LoginCtrl]ConnectLogin Fail: Need DelayLogin") ++connects;
        EXPECT_EQ(connects, expectedConnects);
    }
}

TEST_F(ReconnectWindowTest, FeedbackSendsTheStatusAndWhetherTheGameSceneShows) {
    SetState(LoginState::Exception);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnectUI);
    // Lets one frame write the status line, which the feedback text quotes word for word.
    Seconds(0.1f);
    ASSERT_TRUE(Window() && Window()->view);
    ClickOn(Window()->view->com_btnStatus_->btn_feedback);
    // "True" for the same reason as in the button case: the loading window is not open.
    EXPECT_EQ(calls, test::Strings{"feedback:Error: Network error: Status: Exception, GameSence Shown: True"});
}

}  // namespace
}  // namespace tovrane
