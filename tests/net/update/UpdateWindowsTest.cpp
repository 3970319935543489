// The update prompt (pages, the close action once for an offered update and none for a demanded
// one, the record to the store, the start-up flag and its close message) and the server watermark
// (its text per server environment, the status colours, the status mark with the weak-network
// mode off and on).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/launch/AppConfig.h"
#include "framework/launch/ChannelType.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/util/JsonUtil.h"
#include "net/login/AppUpdateNotice.h"
#include "net/login/LoginServices.h"
#include "net/session/WSNetMgr.h"
#include "net/startup/StartupState.h"
#include "net/update/UpdataUI.h"
#include "net/update/UpdataUICtrl.h"
#include "net/update/WaterMaskUI.h"
#include "net/update/WaterMaskUICtrl.h"
#include "platform/native/Reachability.h"
#include "tests/net/settings/FeatureWindowFixture.h"
#include "tests/support/ScriptedLogin.h"
#include "tests/support/ScriptedNetPorts.h"

namespace tovrane {
namespace {

using native::NetworkReachability;
using native::Reachability;

// Runs the prompt and the watermark controllers in real windows. Store calls are captured as text
// in `calls` and close messages are counted in `closedMsgs`, so a test can check what left the
// windows as well as what they show.
class UpdateWindowsTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        // The start-up flag is static and would otherwise carry over from an earlier test.
        StartupState::Reset();
        test::LoginChannel().channelCall = [this](std::string_view call, const std::string& text) {
            // An entry is the call name, a colon and the text handed over, for example
            // "updateApp:" followed by the record as JSON.
            calls.push_back(std::string(call) + ":" + text);
        };
        // Channel type and weak-network mode are process-wide and tests overwrite them, so they
        // are kept here and put back in TearDown.
        savedChannel_ = CurrentChannel::Type;
        savedWeak_ = AppConfig::IsWeakNetworkEnabled;
        Reachability::SetInternet(NetworkReachability::ReachableViaLocalAreaNetwork);
        // The invite code is the part of the watermark text that does not depend on the channel.
        test::UserSession().loginData = [] { return std::optional<JsonValue>(JsonValue{{"invite_code", "K7Q2ZX"}}); };
        CtrlDispatcher::Instance().AddListener(CtrlMsg::UpdateUIClosed,
                                               CtrlDispatcher::Listener::FromLambda([this](const std::any&) { ++closedMsgs; }));
        // Both controllers are registered before StartModules, so that they are started together
        // with the other modules.
        Modules().RegisterUICtrl(UpdataUICtrl::kName, update_);
        Modules().RegisterUICtrl(WaterMaskUICtrl::kName, mark_);
        StartModules();
        // Gives the status colour a known starting state, since the session manager is reached
        // through a shared instance.
        WSNetMgr::Instance()->SetState(LoginState::None);
    }
    void TearDown() override {
        StartupState::Reset();
        CurrentChannel::Type = savedChannel_;
        AppConfig::IsWeakNetworkEnabled = savedWeak_;
        Reachability::SetInternet(NetworkReachability::ReachableViaLocalAreaNetwork);
        FeatureWindowFixture::TearDown();
    }

    // Two records made here differ in `must` alone, which is enough to make their JSON differ and
    // lets a test tell which one reached the store.
    static Update Record(bool must) {
        Update update;
        update.must = must;
        update.ver = "2.0.1";
        update.pg = "com.example.tovrane";
        update.log = "Fixes";
        update.url = "https://store.example/tovrane";
        return update;
    }
    // Gives null both when the controller holds no window and when the window it holds is already
    // closed. The pointer is borrowed from the controller, so it must not be used after a close.
    UpdataUI* Prompt() const { return update_->window && !update_->window->isClose ? update_->window.get() : nullptr; }
    WaterMaskUI* Mark() const { return mark_->window && !mark_->window->isClose ? mark_->window.get() : nullptr; }

    std::shared_ptr<UpdataUICtrl> update_ = std::make_shared<UpdataUICtrl>();
    std::shared_ptr<WaterMaskUICtrl> mark_ = std::make_shared<WaterMaskUICtrl>();
    std::vector<std::string> calls;
    int closedMsgs = 0;

private:
    ChannelType savedChannel_ = ChannelType::LocalDebug;
    bool savedWeak_ = false;
};

TEST_F(UpdateWindowsTest, ADemandedUpdateShowsPageZeroAndAnOfferedOnePageOneWhoseCloseRunsItsActionOnce) {
    struct Case {
        const char* name;
        bool offered;
        int page;
        int actions;
    };
    for (const Case& c : {Case{"demanded", false, 0, 0}, Case{"offered", true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        int actions = 0;
        // Both cases run in one fixture, so the count of close messages has to start again at
        // zero.
        closedMsgs = 0;
        if (c.offered)
            AppUpdateNotice::ShowOptionalUpdate(Record(false), [&] { ++actions; });
        else
            AppUpdateNotice::ShowForcedUpdate(Record(true));
        UpdataUI* prompt = Prompt();
        ASSERT_TRUE(prompt && prompt->view && prompt->view->com_buttomStatus_);
        EXPECT_EQ(prompt->uiName, "UpdataUI");
        EXPECT_EQ(prompt->GetLayerFromParent(), UILayer::System);
        EXPECT_TRUE(prompt->uiConfig.isMask);
        EXPECT_TRUE(prompt->uiConfig.isOpenAnim);
        EXPECT_FALSE(prompt->uiConfig.isCloseAnim);
        EXPECT_EQ(prompt->Page(), c.page);
        EXPECT_EQ(prompt->view->com_buttomStatus_->btn_later_->visible(), c.offered);
        EXPECT_TRUE(StartupState::IsUpdateWindowOpen());

        // A second owner keeps the window alive once the controller has let go of it, so that its
        // isClose flag can still be read below.
        auto held = update_->window;
        // The button is hidden for a demanded update but is clicked all the same: the window
        // closes in both cases, and the action runs once for the offered update and not at all for
        // the demanded one.
        ClickOn(prompt->view->com_buttomStatus_->btn_later_);
        EXPECT_EQ(actions, c.actions);
        EXPECT_FALSE(update_->window);
        EXPECT_TRUE(held->isClose);
        // The flag has to fall with the window, or start-up code asking it would still see an open
        // prompt.
        EXPECT_FALSE(StartupState::IsUpdateWindowOpen());
        EXPECT_EQ(closedMsgs, 1);
        EXPECT_TRUE(LogContains("我关闭了更新界面"));

        // A close without a prompt does nothing, and the action never runs twice.
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseUpdataUI);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(closedMsgs, 1);
    }
}

TEST_F(UpdateWindowsTest, TheUpdateButtonHandsTheRecordToTheStoreAndLeavesThePromptOpen) {
    AppUpdateNotice::ShowForcedUpdate(Record(true));
    ASSERT_TRUE(Prompt() && Prompt()->view);
    ClickOn(Prompt()->view->com_buttomStatus_->btn_update_);
    // The store receives the whole record as JSON, not just its url.
    EXPECT_EQ(calls, test::Strings{"updateApp:" + JsonUtil::ToJson(Record(true))});
    EXPECT_NE(Prompt(), nullptr);
    // A second prompt message while one shows replaces the record, not the window.
    auto window = update_->window;
    AppUpdateNotice::ShowOptionalUpdate(Record(false), [] {});
    EXPECT_EQ(update_->window, window);
    ClickOn(Prompt()->view->com_buttomStatus_->btn_update_);
    // The last call carries the record with `must` false, so the click reads the current record
    // and not the one the window was opened with.
    EXPECT_EQ(calls.back(), "updateApp:" + JsonUtil::ToJson(Record(false)));
}

// The payload is a string where an Update is expected. The prompt opens on page 0 with no record,
// so the update button logs a line and makes no store call, while closing still works and still
// sends its message.
TEST_F(UpdateWindowsTest, APromptMessageWithoutARecordOpensButSendsNothingToTheStore) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ForcedUpdatePrompt, std::any(std::string("junk")));
    ASSERT_TRUE(Prompt() && Prompt()->view);
    EXPECT_EQ(Prompt()->Page(), 0);
    ClickOn(Prompt()->view->com_buttomStatus_->btn_update_);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(LogContains("[UpdataUICtrl]No update record to hand to the store"));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseUpdataUI);
    EXPECT_FALSE(update_->window);
    EXPECT_EQ(closedMsgs, 1);
}

// LocalDebug puts "TestServer_" before the invite code; the two net channels show the code alone.
TEST_F(UpdateWindowsTest, TheWatermarkShowsTheInviteCodeWithTheTestServerHeadOnlyOnTheLocalDebugServer) {
    struct Case {
        ChannelType type;
        const char* text;
    };
    for (const Case& c : {Case{ChannelType::LocalDebug, "TestServer_K7Q2ZX"}, Case{ChannelType::NetCheck, "K7Q2ZX"},
                          Case{ChannelType::NetRelease, "K7Q2ZX"}}) {
        // Must be set before the watermark opens, as the text is checked right after opening with
        // no further update.
        CurrentChannel::Type = c.type;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
        WaterMaskUI* mark = Mark();
        ASSERT_TRUE(mark && mark->view && mark->view->txt_mark) << static_cast<int>(c.type);
        EXPECT_EQ(mark->uiName, "WaterMaskUI");
        EXPECT_EQ(mark->GetLayerFromParent(), UILayer::System);
        EXPECT_FALSE(mark->uiConfig.isMask);
        EXPECT_EQ(mark->view->txt_mark->text(), c.text);
        // Shown once: a second request keeps it.
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenWaterMaskUI);
        // The same pointer shows that no second window was made.
        EXPECT_EQ(Mark(), mark);
        // Closing here lets the next case open a new window, which then builds its text for the
        // new channel type.
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseWaterMaskUI);
        EXPECT_EQ(Mark(), nullptr);
    }
}

// StatusColourFor gets its three inputs as arguments, so no window is needed to check the table.
TEST_F(UpdateWindowsTest, TheStatusColourFollowsTheNetworkAndTheSessionState) {
    const ui::Color red = WaterMaskUI::kRed;
    const ui::Color yellow = WaterMaskUI::kYellow;
    const ui::Color green = WaterMaskUI::kGreen;
    struct Case {
        bool net;
        LoginState state;
        bool online;
        ui::Color colour;
    };
    // A missing network gives red even with a successful login that is online. With a network, the
    // three states on the way to a login give yellow, and the failed or idle ones red.
    // LoginSuccess gives green just when the session is online as well; the last case is the same
    // state without that and is red.
    for (const Case& c : {Case{false, LoginState::LoginSuccess, true, red}, Case{true, LoginState::None, false, red},
                          Case{true, LoginState::NoNetwork, false, red}, Case{true, LoginState::Closed, false, red},
                          Case{true, LoginState::Exception, false, red},
                          Case{true, LoginState::LoginFailed_MustDelay, false, red},
                          Case{true, LoginState::SendLoginError, false, red},
                          Case{true, LoginState::PreferencesParseError, false, red},
                          Case{true, LoginState::ConfigParseError, false, red},
                          Case{true, LoginState::Connecting, false, yellow}, Case{true, LoginState::Connected, false, yellow},
                          Case{true, LoginState::Logining, false, yellow}, Case{true, LoginState::LoginSuccess, true, green},
                          Case{true, LoginState::LoginSuccess, false, red}}) {
        EXPECT_EQ(WaterMaskUI::StatusColourFor(c.net, c.state, c.online), c.colour) << static_cast<int>(c.state);
    }
}

TEST_F(UpdateWindowsTest, TheStatusMarkIsHiddenWithoutWeakNetworkModeAndFollowsTheStateWithIt) {
    // Set before the window opens, because the visibility of the mark is checked straight after
    // opening.
    AppConfig::IsWeakNetworkEnabled = false;
    WSNetMgr::Instance()->SetState(LoginState::Connecting);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
    ASSERT_TRUE(Mark() && Mark()->view && Mark()->view->img_status);
    EXPECT_FALSE(Mark()->view->img_status->visible());
    // The colour is worked out at opening even though the image is hidden, so it is yellow for
    // Connecting.
    EXPECT_EQ(Mark()->statusColour, WaterMaskUI::kYellow);
    WSNetMgr::Instance()->SetState(LoginState::Closed);
    EXPECT_EQ(Mark()->statusColour, WaterMaskUI::kYellow);  // not followed with the mode off
    // The window is closed and opened again so that the new one starts with the mode on.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseWaterMaskUI);

    AppConfig::IsWeakNetworkEnabled = true;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenWaterMaskUI);
    ASSERT_TRUE(Mark() && Mark()->view);
    auto image = Mark()->view->img_status;
    EXPECT_TRUE(image->visible());
    // Red comes from the Closed state set above, which the earlier window did not follow but the
    // new one reads as it opens.
    EXPECT_EQ(image->color(), WaterMaskUI::kRed);
    WSNetMgr::Instance()->SetState(LoginState::Connecting);
    // The image changes on the state change itself, without a reopen or a frame step in between.
    EXPECT_EQ(image->color(), WaterMaskUI::kYellow);
    WSNetMgr::Instance()->SetState(LoginState::LoginSuccess);  // no session behind it: not online
    EXPECT_EQ(image->color(), WaterMaskUI::kRed);
    EXPECT_EQ(Mark()->statusColour, WaterMaskUI::kRed);
}

}  // namespace
}  // namespace tovrane
